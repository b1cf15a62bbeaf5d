#include "jsapi/builtin/kveyjsapi_log.h"

namespace builtin {

KVeyJsApiHandle KVeyJsApi_Log::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Log(root), {KVeyJsApiProfile::FirstVersion, "builtin.log"}};
}

void KVeyJsApi_Log::debug(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
}

void KVeyJsApi_Log::warning(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
}

void KVeyJsApi_Log::fatal(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
}

void KVeyJsApi_Log::critical(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
}

void KVeyJsApi_Log::flush(KxWebViewJSContext &) {}

} // namespace builtin
