// Part of the account layer (accountlayer.h): signing in and out, and the login modes.

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "vorn/config/settings.h"

#include <QCoreApplication>

namespace {

struct LoginMode
{
    const char *storedPrefix;
    const char *name;
};

// A mode's number is its place here, counted from 1.
constexpr LoginMode LoginModes[] = {
    {"qq:", QT_TRANSLATE_NOOP("QObject", "QQ")},
    {"wechat:", QT_TRANSLATE_NOOP("QObject", "WeChat")},
    {"xiaomi:", QT_TRANSLATE_NOOP("QObject", "XiaoMi")},
    {"sina:", QT_TRANSLATE_NOOP("QObject", "Weibo")},
    {"huawei:", QT_TRANSLATE_NOOP("QObject", "Huawei")},
    {"dingtalk:", QT_TRANSLATE_NOOP("QObject", "DingTalk")},
    {"coremailedu:", QT_TRANSLATE_NOOP("QObject", "CMCC-EDU")},
    {"phone:", QT_TRANSLATE_NOOP("QObject", "Phone")},
    {"email:", QT_TRANSLATE_NOOP("QObject", "Email")},
};
constexpr int LoginModeCount = int(std::size(LoginModes));

/// A value for a command of the cloud service, where "|" would start another field.
QString field(QString value)
{
    return value.remove('|');
}

} // namespace

void accountLogin(const QString &qrcode, const QString &from, const QVariantMap &params, bool showModal)
{
    const QString bizSrc = params.value("bizSrc").toString();
    if (pelacct::KAccountSdkProxy *sdk = backends::enabledSdk()) {
        QVariantMap request{{"src", backends::ClientId}, {"bizSrc", bizSrc}};
        if (!qrcode.isEmpty())
            request["qrcode"] = qrcode;
        if (!from.isEmpty())
            request["from"] = from;
        if (!KFrameworkEnv::instance().isIndependent())
            request["bShowModal"] = showModal;
        sdk->login(request);
    } else if (KCloudSvrProxy *cloud = backends::watchedCloud()) {
        QString command = "bizSrc:" + field(bizSrc);
        if (!qrcode.isEmpty() && !from.isEmpty())
            command.prepend(QString("qrcode:%1|from:%2|").arg(field(qrcode), field(from)));
        cloud->login(command);
    }
}

bool accountLogout(const QString &qrcode, const QString &from)
{
    if (pelacct::KAccountSdkProxy *sdk = backends::enabledSdk()) {
        sdk->logout({{"src", backends::ClientId}});
    } else if (KCloudSvrProxy *cloud = backends::watchedCloud()) {
        cloud->logout(QString("appLogout-bizSrc=||%1|%2|%3|")
                          .arg(QCoreApplication::applicationName(), field(qrcode), field(from)));
    }
    return !isAccountLoggedIn();
}

int currentLoginMode()
{
    const QString userId = fillAccountUserInfo().userId;
    if (userId.isEmpty())
        return 0;
    const QString stored = vorn::KCloudSettings().value("usercenter/" + userId + "/loginMode").toString();
    for (int mode = 1; mode <= LoginModeCount; ++mode) {
        if (stored.startsWith(LoginModes[mode - 1].storedPrefix))
            return mode;
    }
    return 0;
}

QString loginModeName(int mode)
{
    return mode >= 1 && mode <= LoginModeCount ? QObject::tr(LoginModes[mode - 1].name) : QString();
}
