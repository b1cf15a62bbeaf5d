/*
 * Shows a bare label window, which reports "shown" after its first paint.
 */
#include "bench/reportinglabel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    ReportingLabel window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
