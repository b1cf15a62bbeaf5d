// Part of KAppRuntimeEnv: the properties that the app asks for, its reports, its theme and its container's widgets.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "infrastructure/launch/startinfo.h"
#include "infrastructure/package/kapppluginloader.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/util/jsonhelper.h"
#include "tuzlite/web/kwebpage.h"
#include "vorn/config/deployment.h"
#include "vorn/config/product.h"
#include "vorn/i18n.h"

namespace {

/// A value of the app's record that the record does not document.
QVariant appValue(KAppRuntimeEnv &env, const QString &key)
{
    return env.getApp() ? env.getApp()->value(key) : QVariant();
}

/// A documented value of the app's record, through its accessor.
template <typename Value>
QVariant recordValue(KAppRuntimeEnv &env, Value (vorn::AppRecord::*read)() const)
{
    return env.getApp() ? QVariant((env.getApp()->record().*read)()) : QVariant();
}

QVariant windowIcon(KAppRuntimeEnv &env)
{
    const KAppPluginWrappr *package = env.pluginLoader()->pluginWrapperFor();
    return package ? package->appIcon() : QVariant();
}

QVariant webUrl(KAppRuntimeEnv &env)
{
    const KAppPluginWrappr *package = env.getPlugin();
    return package ? package->getWebURL(&env) : QVariant();
}

/// How long a page of the app may take to load before it gives way, in whichever container it runs.
QVariant loadTimeout(KAppRuntimeEnv &env)
{
    static const QString key = QStringLiteral("loadTimeoutInterval");
    const AppFrameWork::IKAppMetaData *meta = env.metaData();
    if (!meta || !meta->contains(key))
        return KWebPage::DefaultLoadTimeoutMs;
    // A number, or the text of one. Anything else names no interval, and as an int it would be 0, which waits for ever.
    const QVariant value = meta->value(key);
    bool isNumber = false;
    const int milliseconds = value.toInt(&isNumber);
    return isNumber && value.userType() != QMetaType::Bool ? milliseconds : KWebPage::DefaultLoadTimeoutMs;
}

QVariant session(KAppRuntimeEnv &env)
{
    const QString id = env.startParams().value("sessionId").toString();
    return id.isEmpty() ? env.startParams().value("sessionid").toString() : id;
}

QVariant feedbackUrl(KAppRuntimeEnv &env)
{
    const QString productId = env.metaDataMap().value("serviceCenterProductID").toString();
    return KVeyUtil::getFeedbackUrl(productId, env.getAppInfo().appId, env.getAppInfo().appName, false, {});
}

/// The area of the suite that a launch source belongs to. The deployment's "bizSource" can rename the documents' areas.
QString bizSourcePart(const QString &src)
{
    // A page may ask for this on every call, so no text is built that the answer does not need.
    static const QString publicPrefix = QStringLiteral("public_");
    const QJsonObject settings = vorn::deployment::value(QStringLiteral("bizSource")).toObject();
    const auto setting = [&settings](QLatin1String key, const QVariant &fallback) {
        const auto found = settings.constFind(key);
        return found == settings.constEnd() ? fallback : found->toVariant();
    };
    const QString newPdfMarker = setting(QLatin1String("newPdfMarker"), QStringLiteral("newpdf")).toString();
    const QString pdfPrefix = setting(QLatin1String("pdfCoSourcePrefix"), QStringLiteral("pdfco")).toString();

    if (!newPdfMarker.isEmpty() && src.contains(newPdfMarker))
        return newPdfMarker;
    if (src.startsWith(QLatin1String("home_rightcomponent")))
        return QStringLiteral("home");
    if (src.startsWith(QLatin1String("home_appcenter")))
        return QStringLiteral("appcenter");
    if (src.startsWith(publicPrefix))
        return src.mid(publicPrefix.size());
    if (!pdfPrefix.isEmpty() && src.startsWith(pdfPrefix))
        return pdfPrefix;
    if (!src.contains(QLatin1Char('_')))
        return QStringLiteral("unknown");
    const QString component = src.section(QLatin1Char('_'), 0, 0);
    static const QStringList defaultComponents{QStringLiteral("text"), QStringLiteral("sheet"),
                                               QStringLiteral("slides"), QStringLiteral("pdf")};
    const QStringList components = setting(QLatin1String("components"), defaultComponents).toStringList();
    return components.contains(component) ? component : QStringLiteral("unknown");
}

} // namespace

QVariant KAppRuntimeEnv::queryProperty(const QString &name)
{
    using Env = KAppRuntimeEnv;
    static const QHash<QString, QVariant (*)(Env &)> properties = {
        {"windowIcon", windowIcon},
        {"IsWebAppType", [](Env &env) { return QVariant(isWebContainerType(env.getApp())); }},
        {"can_resize", [](Env &env) { return recordValue(env, &vorn::AppRecord::canResize); }},
        {"WebUrl", webUrl},
        {"loadTimeoutInterval", loadTimeout},
        {"session", session},
        {"Skin", [](Env &) { return QVariant(quint64(quintptr(KFrameworkEnv::instance().getSkin()))); }},
        {"AppFramework_PluginVer", [](Env &) { return QVariant(frameworkDirVersion()); }},
        {"FeedbackUrl", feedbackUrl},
        {"titlebarInfo", [](Env &env) { return recordValue(env, &vorn::AppRecord::hasTitlebar); }},
        {"frmtype", [](Env &env) { return recordValue(env, &vorn::AppRecord::frameType); }},
        {"lauchNullParent", [](Env &env) { return appValue(env, "lauchNullParent"); }},
        {"pageType", [](Env &env) { return QVariant(env.d->pageType); }},
        // How many answers a container waits for when the app's receivers take the close question.
        {"queryCloseReceivers",
         [](Env &env) {
             return QVariant(env.d->eventsHandler ? env.d->eventsHandler->liveSubscribers(AppEvent::QueryClose) : 0);
         }},
    };
    const auto read = properties.value(name);
    return read ? read(*this) : QVariant();
}

void KAppRuntimeEnv::collectData(const QString &name, const QHash<QString, QString> &fields)
{
    QMap<QString, QString> sorted;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        sorted.insert(it.key(), it.value());
    collectData(name, sorted);
}

void KAppRuntimeEnv::collectData(const QString &name, const QMap<QString, QString> &fields)
{
    const QString version = metaDataMap().value("pluginversion").toString();
    KFrameworkEnv::instance().rookly(d->startInfo.appId, d->startInfo.src, version, name, fields);
}

QString KAppRuntimeEnv::getBizSrc(const QString &position)
{
    if (d->appInfo.src.isEmpty())
        return QStringLiteral("vas__unknown");
    const QString csource = metaData() ? metaData()->payCsource() : QString();
    const QString parts[] = {bizSourcePart(d->appInfo.src),
                             csource.isEmpty() ? QLatin1String("pc_") + d->appInfo.appId : csource,
                             position.isEmpty() ? QStringLiteral("unknown") : position};
    const QLatin1String prefix("vas"), separator("__");
    QString text;
    text.reserve(prefix.size() + 3 * separator.size() + parts[0].size() + parts[1].size() + parts[2].size());
    text.append(prefix);
    for (const QString &part : parts)
        text.append(separator).append(part);
    return text;
}

bool KAppRuntimeEnv::getParamFromJsonForCurrentLang(const QString &group, const QString &key, QVariant &out)
{
    QVariant parameter;
    if (!vorn::onlineparams::getParam_extra(group, key, parameter))
        return false;
    const QVariantMap texts = JsonHelper::parseVariantMap(parameter.toString());
    for (const QString &language : vorn::i18n::uiLanguages()) {
        if (texts.contains(language)) {
            out = texts[language].toString();
            return true;
        }
    }
    return false;
}

bool KAppRuntimeEnv::canSwitchSkin() const
{
    return !d->app || d->app->record().switchesSkin();
}

bool KAppRuntimeEnv::isCleanSurface() const
{
    return !KFrameworkEnv::instance().isIndependent() && !canSwitchSkin();
}

bool KAppRuntimeEnv::installAppTheme(const QString &path)
{
    KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    return skin && QFileInfo::exists(path) && skin->installTheme(path);
}

QWidget *KAppRuntimeEnv::requestWidget(const QString &name, QWidget *parent)
{
    const auto &request = RuntimeCollaborators::instance().requestWidget;
    return request ? request(this, name, parent) : nullptr;
}

bool KAppRuntimeEnv::setCustomerUserPanelWidget(QWidget *widget)
{
    QWidget *window = containerWidget();
    const auto &set = RuntimeCollaborators::instance().setUserPanelWidget;
    return window && set && set(this, window, widget);
}

void KAppRuntimeEnv::onUpdateTitleBarArea()
{
    if (const auto &fill = RuntimeCollaborators::instance().fillTitlebar)
        fill(this);
}

void KAppRuntimeEnv::changeUpgradeTxt()
{
    if (const auto &update = RuntimeCollaborators::instance().updateUpgradeButton)
        update(this);
}
