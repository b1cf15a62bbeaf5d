/*
 * Gives browser delegates empty default operations and two helpers, one registering an app's
 * folders with the web layer and one relaying a widget's page changes. The environment is kept
 * only as the parent object.
 */
#include "window/web/kbrowserdelegatebase.h"

#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebpackage.h"

#include <QFileInfo>
#include <QWidget>

KBrowserDelegateBase::KBrowserDelegateBase(KAppRuntimeEnv *env)
    : IKBrowserDelegate(env)
{
}

void KBrowserDelegateBase::createJsApi(KxWebViewContainer *, KxCommonJsApi **) {}

void KBrowserDelegateBase::setDragArea(const QRect &) {}

KAppRuntimeEnv *KBrowserDelegateBase::runtimeEnv() const
{
    // Null if the parent is no KAppRuntimeEnv.
    return qobject_cast<KAppRuntimeEnv *>(parent());
}

void KBrowserDelegateBase::registerWebPackage() const
{
    if (!runtimeEnv())
        return;
    const AppFrameWork::AppStartInfo &info = runtimeEnv()->baseInfo();

    KWebPackage package;
    for (const auto &[name, folder] : info.pairs)
        package.folders.insert(name, folder);
    package.folders.insert(info.pluginName, info.pluginDir);

    const QUrl debugUrl = KWebAddress::completed(QUrl(KAppPluginWrappr::debugUrl(info.appId)));
    // A local debug page /d/app/index.html gives the folder /d/app; any other address leaves
    // debugFolder unset.
    if (debugUrl.isLocalFile())
        package.debugFolder = QFileInfo(debugUrl.toLocalFile()).absolutePath();
    KWebPackage::registerApp(info.appId, package);
}

void KBrowserDelegateBase::followPagesOf(QWidget *widget)
{
    // By name, because the widget may come from a sibling plug-in.
    if (widget) {
        // A repeated call for the same widget adds no second connection, so a page change is still
        // relayed once.
        connect(widget, SIGNAL(currentPageChanged(int)), this, SIGNAL(webBrowserPageChanged(int)),
                Qt::UniqueConnection);
    }
}
