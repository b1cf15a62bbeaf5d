#include "webengine/enginepage.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebpackage.h"

#include <QScopeGuard>
#include <QTimer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>

namespace {

/// Stands in for a new window until it is known what the window was to show.
class WindowRequest : public QWebEnginePage
{
public:
    explicit WindowRequest(EnginePage *opener)
        : QWebEnginePage(opener->profile(), opener)
        , m_opener(opener)
    {
        // A window that was opened without an address may never navigate.
        QTimer::singleShot(LifetimeMs, this, &QObject::deleteLater);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        QMetaObject::invokeMethod(
            m_opener, [opener = m_opener, url] { emit opener->newWindowRequested(url); }, Qt::QueuedConnection);
        deleteLater();
        return false;
    }

    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }

private:
    static constexpr int LifetimeMs = 10000;

    EnginePage *const m_opener;
};

} // namespace

EnginePage::EnginePage(QWebEngineProfile *profile, const QString &appId, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_appId(appId)
{
    // An element that the document shows full screen fills the view, inside the app's window as it stands.
    settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(this, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        m_fullScreen = request.toggleOn();
        request.accept();
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_fullScreen = false; });
}

void EnginePage::leaveFullScreen()
{
    // Cleared at once: should the engine not answer, the next Escape is the document's again.
    m_fullScreen = false;
    triggerAction(ExitFullScreen);
}

void EnginePage::setPromptHandler(PromptHandler handler)
{
    m_promptHandler = std::move(handler);
}

auto EnginePage::markBusy()
{
    ++m_busyDepth;
    return qScopeGuard([this] {
        if (--m_busyDepth == 0)
            emit becameIdle();
    });
}

bool EnginePage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // The request would be blocked anyway, but in the main frame that would replace the app with an error document.
    return !isMainFrame || !KWebAddress::isLocal(url) || !KWebPackage::ofApp(m_appId).resolve(url).isEmpty();
}

QWebEnginePage *EnginePage::createWindow(WebWindowType)
{
    return new WindowRequest(this);
}

bool EnginePage::javaScriptPrompt(const QUrl &origin, const QString &message, const QString &text, QString *answer)
{
    const auto busy = markBusy();
    // A copy, because the handler may be taken away while it runs.
    if (const PromptHandler handler = m_promptHandler; handler && handler(origin, message, text, answer))
        return !answer->isNull();
    return QWebEnginePage::javaScriptPrompt(origin, message, text, answer);
}

bool EnginePage::javaScriptConfirm(const QUrl &origin, const QString &message)
{
    const auto busy = markBusy();
    return QWebEnginePage::javaScriptConfirm(origin, message);
}

void EnginePage::javaScriptAlert(const QUrl &origin, const QString &message)
{
    const auto busy = markBusy();
    QWebEnginePage::javaScriptAlert(origin, message);
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                          const QString &source)
{
    // console.log, .info and .debug are information; console.error and uncaught exceptions are errors.
    const auto write = level == ErrorMessageLevel     ? &KxLoggerLite::writeError
                       : level == WarningMessageLevel ? &KxLoggerLite::writeWarning
                                                      : &KxLoggerLite::writeInfo;
    // In one arg(): a message of the page may hold "%1" itself.
    write("console",
          QString("[%1] %2 source: %3, line: %4")
              .arg(m_appId.isEmpty() ? "page" : m_appId, message, KWebAddress::forLog(source), QString::number(line)));
    // The engine's own echo, in the category "js", stays for whoever watches the program's output.
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

QStringList EnginePage::chooseFiles(FileSelectionMode mode, const QStringList &oldFiles, const QStringList &types)
{
    const auto busy = markBusy();
    return QWebEnginePage::chooseFiles(mode, oldFiles, types);
}
