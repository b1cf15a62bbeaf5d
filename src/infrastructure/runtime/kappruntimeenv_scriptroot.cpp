/*
 * Builds the script API object for a browser container, bound to this environment.
 */
#include "infrastructure/runtime/kappruntimeenv.h"
#include "jsapi/kveyjsapi.h"

KxCommonJsApi *KAppRuntimeEnv::createScriptRoot(KxWebViewContainer *browser)
{
    return KVeyJsApi::create(browser, this);
}
