#include "kgraboverlay.h"
#include "snapwellapi.h"
#include "tuzlite/telemetry/kxloggerlite.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// The caller has just minimised its window, and what lay beneath has to be painted again.
constexpr int SettleTimeMs = 250;

/// The title of the window that was minimised for the grab, which the overlay stands in for in the window list.
QString minimisedWindowTitle()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isMinimized() && !window->windowTitle().isEmpty())
            return window->windowTitle();
    }
    return {};
}

} // namespace

extern "C" Q_DECL_EXPORT bool trigger(const snapwell::GrabRequest *request)
{
    if (!request)
        return false;
    KxLoggerLite::writeInfo("snapwell", "[trigger] from: " + request->parameters.value("from").toString());

    QEventLoop settle;
    QTimer::singleShot(SettleTimeMs, &settle, &QEventLoop::quit);
    settle.exec(QEventLoop::ExcludeUserInputEvents);

    QScreen *screen = QApplication::screenAt(QCursor::pos());
    KGrabOverlay overlay(screen ? screen : QApplication::primaryScreen());
    overlay.setWindowTitle(minimisedWindowTitle());
    if (overlay.exec() != QDialog::Accepted)
        return false;
    QApplication::clipboard()->setPixmap(overlay.selection());
    return true;
}
