#pragma once

#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/script/jscontextenv.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QMultiMap>

struct KVeyJsApiPrivate
{
    struct PageListener
    {
        QString callbackName;
        bool isResultBase64;
    };

    QPointer<AppFrameWork::IKAppRuntimeEnv> env;
    QPointer<KxWebViewContainer> container;
    KVeyJsApi::HeadlessCallback headlessCallback;

    bool inited = false;
    QList<KVeyJsApiHandle> handlers;
    /// The calls now being handled, innermost last.
    QStringList runningMethods;

    QMultiMap<QString, PageListener> pageListeners;
    /// One entry for each event and context: the sink knows the context's callbacks, and one dispatch calls them all.
    QMultiMap<QString, JSContextEnv> nativeListeners;
    IKJSExtentionApiEvent *sink = nullptr;
};
