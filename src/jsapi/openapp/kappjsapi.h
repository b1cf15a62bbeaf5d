#pragma once

#include "jsapi/kveyjsapi.h"

#include <QList>
#include <QPointer>

class KAuthManagerImpl;

/// The script root of an open app's page; KVeyJsApi::create() makes it.
///
/// Every call passes the handler's white list and the user's consent before it runs, and is answered with a numeric
/// "code" through `window.veltoEventHandler.callback`. The page is also kept signed in to the web services.
class KAppJsApi : public KVeyJsApi
{
    Q_OBJECT

public:
    KAppJsApi(KxWebViewContainer *container, AppFrameWork::IKAppRuntimeEnv *env);
    ~KAppJsApi() override;
};
