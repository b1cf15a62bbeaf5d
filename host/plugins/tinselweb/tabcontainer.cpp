/*
 * Hosts a web app in a tab with a browser of its own. The browser is not made in init() but when
 * the environment reports that its plug-in has loaded; its page signal is then passed on and the
 * script handler attached before it becomes the view.
 */
#include "plugins/tinselweb/tabcontainer.h"

#include "plugins/containerkit/appbrowser.h"
#include "plugins/tinselweb/tabscripthandler.h"
#include "tuzlite/web/bridge/kxcommonjsapi.h"

namespace {

const PlainContainerFactory<TabContainer> pageFactory(AppFrameWork::HalyonWebApp);
const PlainContainerFactory<TabContainer> newPageFactory(AppFrameWork::HalyonNewWebPage);

} // namespace

TabContainer::TabContainer(QWidget *parent)
    : PlainContainer(parent, KClientSvrProxy::DockArea::Tabs, {960, 640})
{
}

bool TabContainer::init(AppFrameWork::IKAppRuntimeEnv *env, KAppContext *context)
{
    // Connected before the base init() runs, so a signal sent during that call is not missed.
    connect(env, &AppFrameWork::IKAppRuntimeEnv::pluginLoadSucceeded, this, &TabContainer::createBrowser);
    return PlainContainer::init(env, context);
}

void TabContainer::createBrowser()
{
    auto *browser = new AppBrowser(runtimeEnv(), this);
    connect(browser, &AppBrowser::currentPageChanged, this, &TabContainer::currentPageChanged);
    if (KxCommonJsApi *root = browser->scriptRoot())
        root->setHandler("halyon", new TabScriptHandler(root, runtimeEnv()));
    setView(browser);
}
