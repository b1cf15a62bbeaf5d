/*
 * Shows the local page named by the first argument in a bare web view, and reports "loaded" with
 * the time once loading succeeds.
 */
#include "bench/report.h"

#include <QApplication>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
        if (ok)
            bench::report("loaded", bench::now());
    });
    view.load(QUrl::fromLocalFile(QApplication::arguments().value(1)));
    view.resize(800, 600);
    view.show();
    return QApplication::exec();
}
