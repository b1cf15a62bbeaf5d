// The script API module of an open app. Its page can call exactly what these handlers put on their white lists.

#include "jsapi/builtin/kveyjsapi_event.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikauthmanager.h"
#include "tuzlite/ui/kdrawhelper.h"

/// "sample.profile": what needs the user's consent.
class ProfileApi : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    explicit ProfileApi(KVeyJsApi *root)
        : KVeyJsApiHandler(root)
    {
        addWhiteList("getUserInfo");
        addAuthList("getUserInfo");
    }

public slots:
    void getUserInfo(KxWebViewJSContext &context)
    {
        const AccountUserInfo user = appAdapter()->getAccount()->getUserInfo();
        context.result()["result"]["userId"] = user.userId.toStdString();
        context.result()["result"]["userName"] = user.userName.toStdString();
    }
};

/// "sample.app": what the page may do unasked.
class AppApi : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    explicit AppApi(KVeyJsApi *root)
        : KVeyJsApiHandler(root)
    {
        addWhiteList("showAuthManager");
        addWhiteList("isDarkSkin");
    }

public slots:
    void showAuthManager(KxWebViewJSContext &context)
    {
        AppFrameWork::IKAuthManager *manager = getApiRoot()->getAuthManager();
        if (manager)
            manager->showAuthManager(nullptr);
        context.result()["result"] = manager != nullptr;
    }

    void isDarkSkin(KxWebViewJSContext &context) { context.result()["result"] = KDrawHelper::isDarkSkin(); }
};

/// "sample.event": the framework's own event handler, opened for listening but not for broadcasting.
class EventApi : public KVeyJsApi_Event
{
public:
    explicit EventApi(KVeyJsApi *root)
        : KVeyJsApi_Event(root)
    {
        addWhiteList("addEventListener");
        addWhiteList("removeEventListener");
    }
};

extern "C" Q_DECL_EXPORT void apifactory_creater(KVeyJsApi *root)
{
    root->addAppHandle({new ProfileApi(root), KVeyJsApiProfile("1.0", "sample.profile")});
    root->addAppHandle({new AppApi(root), KVeyJsApiProfile("1.0", "sample.app")});
    root->addAppHandle({new EventApi(root), KVeyJsApiProfile("1.0", "sample.event")});
}

#include "sampleprofile.moc"
