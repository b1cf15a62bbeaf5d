/*
 * Looks up the plug-in's exported functions by name once, when the single proxy is built, and
 * passes widget requests on to them. A function that was not found stays null and its create
 * method returns null, so callers need no separate check for the plug-in.
 */
#include "window/titlebar/vazozudezureproxy.h"

#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/packages/siblinglibrary.h"

#include <QCoreApplication>

VAzozuDezureProxy *VAzozuDezureProxy::instance()
{
    // Kept on the application object, where other modules look for it too.
    static const char property[] = "pAdverHelperLoader::HasInstance";
    // On the first call the property is unset, the cast gives null and the proxy is created and
    // stored.
    auto *proxy = qobject_cast<VAzozuDezureProxy *>(qApp->property(property).value<QObject *>());
    if (!proxy) {
        proxy = new VAzozuDezureProxy(qApp);
        qApp->setProperty(property, QVariant::fromValue<QObject *>(proxy));
    }
    return proxy;
}

VAzozuDezureProxy::VAzozuDezureProxy(QObject *parent)
    : QObject(parent)
{
    static const char name[] = "billowad";
    KPluginManager *plugins = KPluginManager::getInstance();
    KPlugin *plugin = plugins ? plugins->getPlugin(name) : nullptr;
    // Loading is started only if it is neither done nor under way, and before the exports are
    // looked up.
    if (plugin && plugin->state() != KPlugin::Loaded && plugin->state() != KPlugin::Loading)
        plugin->load();

    vorn::SiblingLibrary library(name);
    // Names are all that is matched here, so WidgetFactory must agree exactly with the signature
    // of the exports.
    m_createAdverWidget = library.resolve<WidgetFactory>("CreateAdverWidget");
    m_createPopularizeWidget = library.resolve<WidgetFactory>("CreatePopularizeWidget");
    m_initAdverWidget = library.resolve<QFunctionPointer>("InitVeyAppAdverWidget");
    m_initPopularizeWidget = library.resolve<QFunctionPointer>("InitVeyAppPopularizeWidget");
}

QWidget *VAzozuDezureProxy::createAdverWidget(QWidget *parent, const QVariantMap &parameters)
{
    return m_createAdverWidget ? m_createAdverWidget(parent, parameters) : nullptr;
}

QWidget *VAzozuDezureProxy::createPopularizeWidget(QWidget *parent, const QVariantMap &parameters)
{
    return m_createPopularizeWidget ? m_createPopularizeWidget(parent, parameters) : nullptr;
}
