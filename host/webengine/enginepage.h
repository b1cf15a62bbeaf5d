#pragma once

#include <QWebEnginePage>

#include <functional>

/// The engine's page, with its hooks turned into signals and one handler.
class EnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    /// Returns false to leave a prompt to the user. Otherwise \a answer is its result, null for a refusal.
    using PromptHandler =
        std::function<bool(const QUrl &origin, const QString &message, const QString &text, QString *answer)>;

    EnginePage(QWebEngineProfile *profile, const QString &appId, QObject *parent);

    void setPromptHandler(PromptHandler handler);

    /// Whether a document, or one of its frames, shows an element full screen: in the view, which it fills.
    bool isFullScreen() const { return m_fullScreen; }
    void leaveFullScreen();

    /// Whether the engine is waiting for a hook that may run an event loop. It must not be deleted then.
    bool isBusy() const { return m_busyDepth > 0; }

signals:
    /// The last such hook is returning; deleteLater() is safe from here on.
    void becameIdle();
    void newWindowRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

    bool javaScriptPrompt(const QUrl &origin, const QString &message, const QString &text, QString *answer) override;
    bool javaScriptConfirm(const QUrl &origin, const QString &message) override;
    void javaScriptAlert(const QUrl &origin, const QString &message) override;
    /// Written to the host's log under "console", at the level of the message, as well as to the program's output.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles, const QStringList &types) override;

private:
    [[nodiscard]] auto markBusy();

    const QString m_appId;
    PromptHandler m_promptHandler;
    int m_busyDepth = 0;
    bool m_fullScreen = false;
};
