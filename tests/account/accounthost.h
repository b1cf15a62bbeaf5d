#pragma once

#include "support/localservices.h"
#include "support/testmain.h"
#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/account/kcloudsvrproxy.h"

#include <QJsonObject>
#include <QUrl>

/// A host with the real account services, which also notes what they are asked and can do without them.
class AccountHost : public KCoreApplication
{
    Q_OBJECT

public:
    AccountHost(int &argc, char **argv);
    ~AccountHost() override;

    static AccountHost &get() { return *static_cast<AccountHost *>(instance()); }

    pelacct::KAccountSdkProxy *getAccountSDK() override { return hasSdk ? m_sdk : nullptr; }
    KCloudSvrProxy *cloudSvrProxy() override { return hasCloud ? m_cloud : nullptr; }

    /// Closes every window, and goes back to a complete host in which users 42 and 43 exist and nobody is signed in.
    void reset(const QJsonObject &domains = {});
    /// Makes 42, with these further fields, the signed-in user.
    static void signIn(QJsonObject fields = {});

    bool hasSdk = true;
    bool hasAccount = true;
    bool hasCloud = true;
    QList<QVariantMap> sdkRequests;
    QStringList cloudCommands;
    QStringList browsedUrls; ///< handed to the default browser

private slots:
    void browse(const QUrl &url);

private:
    pelacct::KAccountSdkProxy *m_sdk;
    KCloudSvrProxy *m_cloud;
};

/// Notes which of its slots are called, in order.
class Listener : public QObject
{
    Q_OBJECT

public:
    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;

public slots:
    void in() { calls << "in"; }
    void out() { calls << "out"; }
    void switching() { calls << "switching"; }
    void cancel() { calls << "cancel"; }
    void status() { calls << "status"; }
    void info() { calls << "info"; }
    void privilege() { calls << "privilege"; }
    void eject() { calls << "eject"; }
    void answer(int code, const QString &text) { calls << QString::number(code) + ' ' + text; }
    void image(const QString &key, const QString &path) { calls << key + ' ' + path; }
};

/// The visible window of that class; null when there is none.
template <typename Window>
Window *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

QJsonObject json(const QByteArray &text);

#define ACCOUNT_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runAsHost<TestClass, AccountHost>(argc, argv);                                                          \
    }
