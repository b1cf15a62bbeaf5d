#include "jsapi/builtin/builtinhandlers.h"

#include "jsapi/builtin/kveyjsapi_account.h"
#include "jsapi/builtin/kveyjsapi_application.h"
#include "jsapi/builtin/kveyjsapi_dc.h"
#include "jsapi/builtin/kveyjsapi_event.h"
#include "jsapi/builtin/kveyjsapi_log.h"
#include "jsapi/builtin/kveyjsapi_utility.h"
#include "jsapi/kveyjsapi.h"

void registerBuiltinHandlers(KVeyJsApi *root)
{
    using namespace builtin;
    for (const auto create : {KVeyJsApi_Application::create, KVeyJsApi_Log::create, KVeyJsApi_Dc::create,
                              KVeyJsApi_Account::create, KVeyJsApi_Utility::create, KVeyJsApi_Event::create}) {
        root->addAppHandle(create(root));
    }
}
