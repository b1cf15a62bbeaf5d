#pragma once

#include "jsapi/kdocumentregistrations.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/script/jscontextenv.h"
#include "tuzlite/web/kxwebviewcontainer.h"

struct KVeyJsApiPrivate
{
    QPointer<AppFrameWork::IKAppRuntimeEnv> env;
    QPointer<KxWebViewContainer> container;
    KVeyJsApi::HeadlessCallback headlessCallback;

    bool inited = false;
    QList<KVeyJsApiHandle> handlers;
    /// The calls now being handled, innermost last.
    QStringList runningMethods;

    KDocumentRegistrations registrations;
    IKJSExtentionApiEvent *sink = nullptr;
};
