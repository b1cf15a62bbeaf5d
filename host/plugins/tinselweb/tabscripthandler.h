#pragma once

#include "tuzlite/web/bridge/kxwebviewjsapihandler.h"

#include <QPointer>

namespace AppFrameWork {
class IKAppRuntimeEnv;
}

/// The script namespace "halyon": what the page of a tab can ask of its container. A reply only says that the request
/// was passed on; the prompts that follow tell the user the outcome.
class TabScriptHandler : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    /// \a root owns the handler.
    TabScriptHandler(KxWebViewAsynJSObject *root, AppFrameWork::IKAppRuntimeEnv *env);

public slots:
    void createQuickAccess(KxWebViewJSContext &context);
    void createShortcut(KxWebViewJSContext &context);

private:
    void request(const QString &event, KxWebViewJSContext &context);

    const QPointer<AppFrameWork::IKAppRuntimeEnv> m_env;
};
