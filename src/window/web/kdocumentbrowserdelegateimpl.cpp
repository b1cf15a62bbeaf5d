#include "window/web/kdocumentbrowserdelegateimpl.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/moduleinfo.h"
#include "jsapi/kveyjsapi.h"
#include "os/modulepath.h"
#include "vorn/config/pluginconfig.h"

KDocumentBrowserDelegateImpl::KDocumentBrowserDelegateImpl(KAppRuntimeEnv *env)
    : KBrowserDelegateBase(env)
{
    const QString library = moduleDirPath().filePath(vorn::getLibFileName("tinselpane"));
    const auto create = reinterpret_cast<AppFrameWork::CreateBrowserDelegateFunction>(
        os::loadedModuleSymbol(library, "createbrowserdelegate"));
    if (create)
        m_paneDelegate = create(env);
}

void KDocumentBrowserDelegateImpl::createJsApi(KxWebViewContainer *, KxCommonJsApi **)
{
    KxCommonJsApi *api = nullptr;
    if (m_paneDelegate)
        m_paneDelegate->createJsApi(nullptr, &api);
    if (api)
        emit jsApiCreated(qobject_cast<KVeyJsApi *>(api));
}

void KDocumentBrowserDelegateImpl::createBrowser(QWidget *containerWidget, QWidget **browser, int kind)
{
    if (m_paneDelegate && browser) {
        registerWebPackage();
        m_paneDelegate->createBrowser(containerWidget, browser, kind);
        followPagesOf(*browser);
    }
    createJsApi(nullptr, nullptr);
}
