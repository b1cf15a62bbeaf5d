// Part of the account layer (accountlayer.h): the pay dialog and the query that it is opened with.

#include "account/accountlayer.h"
#include "account/kveytembropaydlg.h"
#include "account/layer/backends.h"
#include "account/layer/kaccountwraper.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/kveyutil.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/util/jsonhelper.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <QUuid>

namespace {

// Values come from pages, and must not add items to the query or end it. All else is sent as it is.
QString escapedValue(QString value)
{
    return value.replace('&', "%26").replace('#', "%23");
}

// With a "=" of its own, a key could pose as another item.
QString escapedKey(const QString &key)
{
    return escapedValue(key).replace('=', "%3D");
}

QString item(const QString &key, const QString &value)
{
    return escapedKey(key) + '=' + escapedValue(value);
}

bool hasBillNumber(const QVariantMap &params)
{
    return !params.value("billno").toString().isEmpty();
}

/// The query for a receiver that puts "csource=" in front of it; a bill has no pay source.
QString csourceValue(const QStringList &query, const QVariantMap &params)
{
    return (hasBillNumber(params) ? "&" : "") + query.join('&');
}

void openUnifiedDialog(pelacct::KAccountSdkProxy &sdk, const QStringList &query, const QVariantMap &params,
                       QWidget *parent)
{
    pelacct::IAccountService *service = sdk.getAccountService();
    pelacct::IVipDialogBuilder *builder = service ? service->vipDialogBuilder() : nullptr;
    QWidget *dialog = nullptr;
    if (builder) {
        builder->setModal(params.value("modal").toBool());
        builder->setParentWidget(parent);
        builder->setTembroPay(params.value("showtembropay").toBool());
        if (const QString url = params.value("url").toString(); url.isEmpty()) {
            builder->setQueryString(query.join('&'));
        } else {
            for (const auto &[key, value] : QUrlQuery(QUrl(url)).queryItems(QUrl::FullyDecoded))
                builder->addQueryItem(key, value);
        }
        dialog = builder->build();
    }
    if (dialog)
        builder->show(dialog);
    else
        KxLoggerLite::writeInfo(backends::ClientId, "build vipdlg failed!");
}

} // namespace

QStringList buildPayQuery(const QVariantMap &params, const QString &appTag, const QString &component)
{
    QStringList query;
    const auto text = [&](const char *key, const QString &fallback = QString()) {
        const QString value = params.value(key).toString();
        return value.isEmpty() ? fallback : value;
    };
    const auto addWhenSet = [&](const char *key) {
        if (!text(key).isEmpty())
            query << item(key, text(key));
    };

    if (!hasBillNumber(params)) {
        query << escapedKey(text("csource", "pc_" + appTag));
        query << item("component", component.isEmpty() ? QCoreApplication::applicationName() : component);
        addWhenSet("position");
        addWhenSet("payconfig");
        addWhenSet("privilege_ids");
    }
    addWhenSet("sku_key");
    query << item("payid", text("payid", QUuid::createUuid().toString()));

    QJsonObject extra;
    for (const char *key : {"biz_label_id", "biz_scene_id"}) {
        if (params.contains(key))
            extra[key] = text(key);
    }
    if (!extra.isEmpty())
        query << item("extra", JsonHelper::convertQJsonToString(extra));

    if (params.contains("biz_content"))
        query << item("biz_content", text("biz_content"));
    if (const QString mkKey = text("mk_key"); !mkKey.isEmpty())
        query << item("biz_content", JsonHelper::convertQJsonToString({{"mk_key", mkKey}}).toUtf8().toBase64());

    static const QStringList reservedKeys{"position", "payconfig", "csource", "payid"};
    const QVariantMap ext = params.value("ext").toMap();
    for (auto it = ext.begin(); it != ext.end(); ++it) {
        if (!reservedKeys.contains(it.key(), Qt::CaseInsensitive))
            query << item(it.key(), it.value().toString());
    }
    return query;
}

void openPayDialog(const QString &appTag, const QString &component, const QVariantMap &params, QWidget *parent)
{
    if (pelacct::KAccountSdkProxy *sdk = backends::sdk(); sdk && sdk->canOpenUnifyVipDlg()) {
        if (!sdk->checkAndShowBlockPayDlg())
            openUnifiedDialog(*sdk, buildPayQuery(params, appTag, component), params, parent);
    } else if (backends::enabledSdk()) {
        QVariantMap request{{"csource", csourceValue(buildPayQuery(params, appTag, component), params)},
                            {"src", backends::ClientId}};
        if (!KFrameworkEnv::instance().isIndependent())
            request["parentWidget"] = reinterpret_cast<qint64>(parent);
        sdk->upgradeMember(request);
    } else {
        KAccountWraper::instance()->showPayWindow(appTag, component, params, parent);
    }
}

void KAccountWraper::showPayWindow(const QString &appTag, const QString &component, const QVariantMap &params,
                                   QWidget *parent)
{
    QStringList query = buildPayQuery(params, appTag, component);
    const QString url = params.value("url").toString();
    if (!params.value("showtembropay").toBool()) {
        if (KCloudSvrProxy *cloud = backends::cloud())
            cloud->showUpgradeVip(csourceValue(query, params), url, false, parent);
        return;
    }
    if (pelacct::KAccountSdkProxy *sdk = backends::sdk(); sdk && sdk->checkAndShowBlockPayDlg())
        return;

    query << item("version", KVeyUtil::appVersion()) << item("channel", KDcInfoCDetail::getMC())
          << item("app", QCoreApplication::applicationName());

    auto *dialog = new KVeyTembroPayDlg(parent);
    connect(dialog, &KVeyTembroPayDlg::closePayWindow, this, &KAccountWraper::onPayWindowClose, Qt::UniqueConnection);
    connect(dialog, &KVeyTembroPayDlg::notifyInfo, this, &KAccountWraper::onNotifyInfo, Qt::UniqueConnection);
    if (params.value("modal").toBool())
        dialog->setWindowModality(Qt::WindowModal);
    if (url.isEmpty())
        dialog->showWindowByQueryString((hasBillNumber(params) ? "" : "csource=") + query.join('&'));
    else
        dialog->showWindow(url);
}
