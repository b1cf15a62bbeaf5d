#include "jsapi/kveyjsapihandler.h"

#include "infrastructure/util/kappenvdatacontainer.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikauthmanager.h"

using namespace AppFrameWork;

namespace {

// The modes of the metadata value "empower" in which scopes are granted without asking the user.
bool grantsSilently(const IKAppMetaData *metaData)
{
    const int mode = metaData ? metaData->value("empower").toInt() : 0;
    return mode == 2 || mode == 3;
}

} // namespace

KVeyJsApiHandler::KVeyJsApiHandler(KVeyJsApi *root)
    : KxWebViewJSApiHandler(root, root)
    , m_root(root)
{
}

KVeyJsApiHandler::~KVeyJsApiHandler() = default;

void KVeyJsApiHandler::addWhiteList(const QString &method)
{
    m_whiteList << method;
}

bool KVeyJsApiHandler::filterMethod(const QString &method) const
{
    return m_whiteList.contains(method);
}

void KVeyJsApiHandler::addAuthList(const QString &method)
{
    m_authList << method;
}

bool KVeyJsApiHandler::isNeedAuthConfirm(const QString &method) const
{
    return m_authList.contains(method);
}

bool KVeyJsApiHandler::authConfirm(const QString &method)
{
    if (!isNeedAuthConfirm(method))
        return true;

    IKAppAdapter *app = appAdapter();
    IKAccountAdapter *account = app ? app->getAccount() : nullptr;
    if (!account)
        return false;
    if (!account->isLogin()) {
        account->login({});
        return false;
    }

    IKAuthManager *manager = m_root->getAuthManager();
    return manager && manager->requestAuth(method, nullptr, grantsSilently(app->metaData())) == IKAuthManager::Granted;
}

IKAppAdapter *KVeyJsApiHandler::appAdapter() const
{
    return m_root ? m_root->getAppAdapter() : nullptr;
}

KAppEnvDataContainer *KVeyJsApiHandler::findEnvData() const
{
    IKAppAdapter *app = appAdapter();
    IKAppContainer *container = app ? app->getAppContianer() : nullptr;
    const QWidget *window = container ? container->getWidget() : nullptr;
    return window ? window->findChild<KAppEnvDataContainer *>() : nullptr;
}

QVariant KVeyJsApiHandler::queryAppEnvdata(const QString &key) const
{
    const KAppEnvDataContainer *data = findEnvData();
    return data ? data->queryData(key) : QVariant(false);
}

bool KVeyJsApiHandler::updateAppEnvData(const QString &key, const QVariant &value)
{
    KAppEnvDataContainer *data = findEnvData();
    return data && data->updateData(key, value);
}

void KVeyJsApiHandler::invokeJsCallback(const QString &callbackName, const QString &data, bool base64)
{
    m_root->callbackToJS(callbackName, data, base64);
}

void KVeyJsApiHandler::broadcastEvent(const QString &eventName, const QString &data)
{
    m_root->broadcastEvent(eventName, data);
}

bool KVeyJsApiHandler::isLocalPage() const
{
    return m_root->isLocalPage();
}
