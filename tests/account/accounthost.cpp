#include "accounthost.h"

#include "tuzlite/account/local/klocalaccountstore.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class NotingSdk : public pelacct::KAccountSdkProxy
{
public:
    using KAccountSdkProxy::KAccountSdkProxy;

    pelacct::IAccount *getAccount(const QString &clientId) override
    {
        return AccountHost::get().hasAccount ? KAccountSdkProxy::getAccount(clientId) : nullptr;
    }
    bool login(const QVariantMap &request) override { return KAccountSdkProxy::login(noted(request)); }
    bool logout(const QVariantMap &request) override { return KAccountSdkProxy::logout(noted(request)); }

private:
    static const QVariantMap &noted(const QVariantMap &request)
    {
        AccountHost::get().sdkRequests << request;
        return request;
    }
};

class NotingCloud : public KCloudSvrProxy
{
public:
    using KCloudSvrProxy::KCloudSvrProxy;

    void login(const QString &command) override { KCloudSvrProxy::login(noted(command)); }
    void logout(const QString &command) override { KCloudSvrProxy::logout(noted(command)); }

private:
    static const QString &noted(const QString &command)
    {
        AccountHost::get().cloudCommands << command;
        return command;
    }
};

void writeAccounts(const QString &current, QJsonObject fields)
{
    fields["id"] = "42";
    if (!fields.contains("name"))
        fields["name"] = "Demo";
    const QJsonArray users{fields, QJsonObject{{"id", "43"}, {"name", "Other"}}};
    TestHome::current().writeJson("accounts.json", {{"current", current}, {"users", users}});
    KLocalAccountStore::instance()->reload();
    QCoreApplication::sendPostedEvents();
}

} // namespace

AccountHost::AccountHost(int &argc, char **argv)
    : KCoreApplication(argc, argv)
    , m_sdk(new NotingSdk(this))
    , m_cloud(new NotingCloud(this))
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(scheme, this, "browse");
}

AccountHost::~AccountHost()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void AccountHost::reset(const QJsonObject &domains)
{
    sendPostedEvents();
    closeAllWindows();
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hasSdk = hasAccount = hasCloud = true;
    TestHome::current().setConfig({{"domains", domains}, {"channel", "test"}});
    writeAccounts({}, {});
    TestHome::current().clearRecords();
    sdkRequests.clear();
    cloudCommands.clear();
    browsedUrls.clear();
}

void AccountHost::signIn(QJsonObject fields)
{
    writeAccounts("42", std::move(fields));
}

void AccountHost::browse(const QUrl &url)
{
    browsedUrls << url.toString(QUrl::FullyEncoded);
}

QJsonObject json(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject())
        qFatal("%s: %s", qPrintable(error.errorString()), text.constData());
    return document.object();
}
