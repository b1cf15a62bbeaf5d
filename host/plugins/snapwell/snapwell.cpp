#include "kgraboverlay.h"
#include "snapwellapi.h"
#include "tuzlite/telemetry/kxloggerlite.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

namespace {

// The caller has just minimised its window, and what lay beneath has to be painted again.
constexpr int SettleTimeMs = 250;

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
    if (overlay.exec() != QDialog::Accepted)
        return false;
    QApplication::clipboard()->setPixmap(overlay.selection());
    return true;
}
