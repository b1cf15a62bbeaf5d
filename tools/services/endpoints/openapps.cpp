// The open platform: the grants of account scopes, the agreement links, the login code and the package query.
//
// Signatures are checked against QUORVANE_ACCESS_ID and QUORVANE_SECRET_KEY. The grants outlive the program when
// QUORVANE_GRANTS_FILE names a file to keep them in.

#include "service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

using namespace services;

namespace {

enum Status { Ok = 0, BadSignature = 1, BadRequest = 2, NoSession = 3 };

constexpr qint64 ClockSkewSeconds = 300;
constexpr char PackageCookie[] = "open_session=demo";

QByteArray header(const Request &request, const char *name)
{
    return QByteArray::fromStdString(request.get_header_value(name));
}

QByteArray digest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

bool hasOpenPlatformSignature(const Request &request)
{
    const QByteArray secret = qgetenv("QUORVANE_SECRET_KEY");
    const QByteArray time = header(request, "time");
    const QByteArray content = QByteArray::fromStdString(request.path + request.method + request.body);
    return !secret.isEmpty() && header(request, "key") == qgetenv("QUORVANE_ACCESS_ID")
           && qAbs(time.toUInt() - QDateTime::currentSecsSinceEpoch()) <= ClockSkewSeconds
           && header(request, "sign") == digest(content + time + secret, QCryptographicHash::Md5);
}

bool hasCloudSignature(const Request &request)
{
    const QByteArray secret = qgetenv("QUORVANE_SECRET_KEY");
    const QByteArray contentMd5 = digest(QByteArray::fromStdString(request.target), QCryptographicHash::Md5);
    const QByteArray signature = digest(secret + contentMd5 + header(request, "Content-Type") + header(request, "Date"),
                                        QCryptographicHash::Sha1);
    return !secret.isEmpty() && header(request, "Content-Md5") == contentMd5
           && header(request, "Authorization") == "VELTO-2:" + qgetenv("QUORVANE_ACCESS_ID") + ':' + signature;
}

/// The granted scopes, by "<app id>/<user id>".
QJsonObject &grants()
{
    static QJsonObject all = [] {
        QFile file(qEnvironmentVariable("QUORVANE_GRANTS_FILE"));
        return file.exists() && file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                                               : QJsonObject();
    }();
    return all;
}

void storeGrants(const QString &key, const QStringList &scopes)
{
    grants().insert(key, QJsonArray::fromStringList(scopes));
    if (const QString path = qEnvironmentVariable("QUORVANE_GRANTS_FILE"); !path.isEmpty())
        writeWholeFile(path, QJsonDocument(grants()).toJson());
}

void empower(const Request &request, Response &response)
{
    if (!hasOpenPlatformSignature(request))
        return replyJson(response, {{"status", BadSignature}, {"msg", "bad signature"}});
    const QVariantMap body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object().toVariantMap();
    if (body["appid"].toString().isEmpty() || body["userid"].toLongLong() == 0)
        return replyJson(response, {{"status", BadRequest}, {"msg", "appid and userid are required"}});

    const QString key = body["appid"].toString() + '/' + QString::number(body["userid"].toLongLong());
    QStringList scopes = grants().value(key).toVariant().toStringList();
    if (request.method != "POST") {
        for (const QString &scope : body["power"].toStringList()) {
            scopes.removeAll(scope);
            if (request.method == "PUT")
                scopes.append(scope);
        }
        storeGrants(key, scopes);
    }
    replyJson(response, {{"status", Ok}, {"power", QJsonArray::fromStringList(scopes)}});
}

void agreementLinks(const Request &request, Response &response)
{
    const QString site = "https://apps.example/" + param(request, "app_id");
    const QJsonArray links{QJsonObject{{"type", "privacy"}, {"url", site + "/privacy"}},
                           QJsonObject{{"type", "user"}, {"url", site + "/terms"}}};
    replyJson(response, {{"result", "ok"}, {"protocol_info", links}});
}

void loginCode(const Request &request, Response &response)
{
    if (!hasCloudSignature(request))
        return replyJson(response, {{"result", "badSignature"}}, 403);
    if (userId(request).isEmpty())
        return replyJson(response, {{"result", "userNotLogin"}}, 401);
    replyJson(
        response,
        {{"result", "ok"}, {"code", QUuid::createUuid().toString(QUuid::Id128)}, {"scope", param(request, "scope")}});
}

void packageSession(const Request &, Response &response)
{
    response.set_header("Set-Cookie", PackageCookie);
    replyJson(response, {{"status", Ok}});
}

void packageQuery(const Request &request, Response &response)
{
    if (!header(request, "Cookie").contains(PackageCookie))
        return replyJson(response, {{"status", NoSession}, {"msg", "no session"}});
    static const QJsonDocument reply = QJsonDocument::fromJson(R"({"status": 0, "result": {"minjs": "2.0", "urls": [
        {"status": 6, "appver": "1.4.0", "jsver": "1.8", "url": "https://apps.example/demo/1.4.0/index.html"},
        {"status": 1, "appver": "1.5.0", "jsver": "2.0", "fullpkg": "https://apps.example/demo/packages/1.5.0.zip",
         "md5": "0cc175b9c0f1b6a831c399e269772661"},
        {"status": 1, "appver": "2.0.0", "jsver": "3.0", "url": "https://apps.example/demo/2.0.0/index.html"},
        {"status": 7, "appver": "2.1.0", "jsver": "3.0", "url": "https://test.apps.example/demo/index.html"}]}})");
    replyJson(response, reply.object());
}

const Service service({"openmob", "openapi", "openweb"}, {
                                                             {"POST", "/app/empower", empower},
                                                             {"PUT", "/app/empower", empower},
                                                             {"DELETE", "/app/empower", empower},
                                                             {"GET", "/api/app/auth/protocol", agreementLinks},
                                                             {"GET", "/oauthapi/v2/authorize", loginCode},
                                                             {"GET", "/app/session", packageSession},
                                                             {"POST", "/app/packages", packageQuery},
                                                         });

} // namespace
