#pragma once

#include "tuzlite/web/kwebpage.h"

class EnginePage;
class EngineView;

/// KWebPage on Qt WebEngine. Synchronous calls travel as prompts, posted ones over a web channel.
class ChromiumWebPage : public KWebPage
{
    Q_OBJECT

public:
    ChromiumWebPage(const QString &appId, QWidget *parent);
    ~ChromiumWebPage() override;

    QUrl url() const override;
    void addDocumentScript(const QString &source) override;
    void evaluate(const QString &script, const std::function<void(const QVariant &)> &done) override;
    void setCookie(const QUrl &site, const QNetworkCookie &cookie) override;
    void setBackgroundColor(const QColor &color) override;
    void setSkinBackgroundColor(const QColor &color) override;
    void setAllowAllOrigins(bool allow) override;
    void setDropsEnabled(bool enabled) override;
    qint64 rendererPid() const override;

protected:
    void navigate(const QUrl &url, Navigation kind) override;

private:
    void connectEngine();
    void releaseEngine();
    void installScripts();
    bool answerPrompt(const QUrl &origin, const QString &message, const QString &text, QString *answer);
    /// Ends the document that the page knows if the main frame no longer shows it.
    void confirmDocument();
    void onLoadFinished(bool ok);
    void onRendererTerminated(int status);
    void fitCanvasToText();

    /// Known only to the bootstrap script, and so tells its prompts from those of a document or an inner frame.
    const QString m_secret;
    QStringList m_scripts;
    /// Both are null once the engine has shut down.
    EngineView *m_view;
    EnginePage *m_page = nullptr;
    QObject *m_transport = nullptr;
    /// Whether the running load has brought a document of an origin.
    bool m_documentArrived = false;
    /// Whether it has brought any document that runs scripts.
    bool m_documentAnnounced = false;
    /// Whether it began with load(), whose caller waits for the outcome.
    bool m_loadRequested = false;
    /// Set by setSkinBackgroundColor(); invalid when the caller chose the colour for every document.
    QColor m_skinBackground;
};
