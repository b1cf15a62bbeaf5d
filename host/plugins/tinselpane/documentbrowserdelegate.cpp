#include "plugins/containerkit/appbrowser.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"

using namespace AppFrameWork;

namespace {

/// Supplies the browser of an app that works with a document. It goes with the app's environment, its parent.
class DocumentBrowserDelegate : public IKBrowserDelegate
{
public:
    using IKBrowserDelegate::IKBrowserDelegate;

    void createBrowser(QWidget *containerWidget, QWidget **browser, int kind) override
    {
        if (kind == ClientBrowser)
            *browser = m_browser = new AppBrowser(static_cast<IKAppRuntimeEnv *>(parent()), containerWidget);
    }

    void createJsApi(KxWebViewContainer *, KxCommonJsApi **api) override
    {
        if (api)
            *api = m_browser ? m_browser->scriptRoot() : nullptr;
    }

    void setDragArea(const QRect &) override {}

private:
    QPointer<AppBrowser> m_browser;
};

} // namespace

extern "C" Q_DECL_EXPORT IKBrowserDelegate *createbrowserdelegate(IKAppRuntimeEnv *env)
{
    return env ? new DocumentBrowserDelegate(env) : nullptr;
}
