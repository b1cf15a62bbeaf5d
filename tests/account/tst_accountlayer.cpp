#include "accounthost.h"

#include "account/accountlayer.h"
#include "account/layer/kaccountwraper.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "support/keyboard.h"
#include "support/mouse.h"
#include "tuzlite/account/dialogs/ksignindialog.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "vorn/config/settings.h"

#include <QAbstractButton>
#include <QJsonArray>

namespace {

QJsonObject purchase(const QString &type, int daysLeft)
{
    return {{"type", type}, {"expires", QDateTime::currentDateTime().addDays(daysLeft).toString(Qt::ISODate)}};
}

void pickUser(const QString &id)
{
    QTRY_VERIFY(shownWindow<KSignInDialog>());
    QVERIFY(Mouse::click(shownWindow<KSignInDialog>()->findChild<QAbstractButton *>("user" + id)));
}

void addBackEndRows()
{
    QTest::addColumn<bool>("sdk");
    QTest::newRow("account SDK") << true;
    QTest::newRow("cloud service") << false;
}

} // namespace

class TestAccountLayer : public QObject
{
    Q_OBJECT

    AccountHost &host = AccountHost::get();
    TestHome &home = TestHome::current();

private slots:
    void init() { host.reset(); }
    void cleanupTestCase() { host.reset(); }

    void signsInAndOut_data() { addBackEndRows(); }
    void signsInAndOut()
    {
        QFETCH(bool, sdk);
        home.setSwitch("AccountSDK", sdk);
        Listener listener;
        QVERIFY(connectUserStatusChanged(&listener, "status()"));

        accountLogin({}, {}, {}, false);
        pickUser("43");
        QTRY_COMPARE(listener.calls, QStringList{"status"});
        QVERIFY(isAccountLoggedIn());
        QCOMPARE(fillAccountUserInfo().userName, "Other");
        QCOMPARE(json(home.read("accounts.json"))["current"].toString(), "43");
        const QString session = getAccountSessionId();
        QVERIFY(session.size() > 32);
        QCOMPARE(getAccountSessionId(), session);

        accountLogout({}, {});
        QVERIFY(!isAccountLoggedIn());
        QCOMPARE(getAccountSessionId(), "");
        QCOMPARE(listener.calls.size(), 1);
        QTRY_COMPARE(listener.calls.size(), 2);

        QVERIFY(KLocalAccountStore::instance()->signIn("43"));
        QVERIFY(getAccountSessionId() != session);
    }

    void relaysEachStepOnce()
    {
        Listener listener;
        QVERIFY(connectLoggedIn(&listener, SLOT(in())) && connectLoggedOut(&listener, SLOT(out())));
        QVERIFY(connectSwitching(&listener, SLOT(switching())) && connectLoginCancel(&listener, SLOT(cancel())));

        accountLogin({}, {}, {}, true);
        QVERIFY(shownWindow<KSignInDialog>()->isModal());
        QVERIFY(Keyboard::press(shownWindow<KSignInDialog>(), "Escape"));
        QCOMPARE(listener.take(), QStringList{"cancel"});

        AccountHost::signIn();
        QCOMPARE(listener.take(), QStringList{"in"});

        QVERIFY(callAccountServiceWithSource());
        pickUser("43");
        QTRY_COMPARE(listener.calls, QStringList({"switching", "in"}));
        QVERIFY(!isAccountSwitching());
        QCOMPARE(passThroughValue(), 43);

        accountLogout({}, {});
        QTRY_COMPARE(listener.calls, QStringList({"switching", "in", "out"}));
    }

    void followsTheFile_data() { addBackEndRows(); }
    void followsTheFile()
    {
        QFETCH(bool, sdk);
        home.setSwitch("AccountSDK", sdk);
        AccountHost::signIn();
        Listener listener;
        QVERIFY(connectUserInfoChanged(&listener, SLOT(info())));
        QVERIFY(connectPrivilegeInfoChanged(&listener, SLOT(privilege())));

        home.write("accounts.json", R"({"current": "42", "users": [{"id": "42", "name": "New", "companyId": "7"}]})");
        QTRY_COMPARE(listener.calls, QStringList{"info"});
        QCOMPARE(fillAccountUserInfo().userName, "New");
        QCOMPARE(fillAccountUserInfo().isCompanyAccount(), sdk);

        home.write("accounts.json", R"({"current": 42, "users": [{"id": 42, "name": "New", "companyId": "7",)"
                                    R"("memberIds": [40, 12]}]})");
        QTRY_COMPARE(listener.calls, QStringList({"info", "privilege"}));
        QTRY_COMPARE(getUserMemberIds(), sdk ? QVector<int>({12, 40}) : QVector<int>({40, 12}));
    }

    void leavesAMalformedFileAlone()
    {
        AccountHost::signIn();
        const QByteArray broken = "{\"current\": \"42\",\n \"users\": [{\"id\": \"42\"}";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("accounts.json:2:\\d+"));
        home.write("accounts.json", broken);
        QTRY_VERIFY(!isAccountLoggedIn());
        QVERIFY(home.log().contains("accounts.json:2:"));
        QVERIFY(!KLocalAccountStore::instance()->signIn("42"));
        accountLogout({}, {});
        QCOMPARE(home.read("accounts.json"), broken);
    }

    void buildsTheSdksRequests()
    {
        accountLogin("tag", "menu", {{"bizSrc", "b"}, {"other", 1}}, true);
        accountLogin({}, {}, {}, false);
        accountLogout("tag", "menu");
        const QList<QVariantMap> expected{
            {{"qrcode", "tag"}, {"from", "menu"}, {"src", "quorframe"}, {"bizSrc", "b"}, {"bShowModal", true}},
            {{"src", "quorframe"}, {"bizSrc", ""}, {"bShowModal", false}},
            {{"src", "quorframe"}},
        };
        QCOMPARE(host.sdkRequests, expected);
    }

    void buildsTheCloudsCommands()
    {
        home.setSwitch("AccountSDK", false);
        accountLogin("tag", "menu", {{"bizSrc", "b"}}, true);
        accountLogin("tag", {}, {}, true);
        accountLogin("t|%2", "m|x:1", {{"bizSrc", "b|y:2"}}, true);
        accountLogout("%3|", "m");
        QCOMPARE(host.cloudCommands,
                 QStringList({"qrcode:tag|from:menu|bizSrc:b", "bizSrc:", "qrcode:t%2|from:mx:1|bizSrc:by:2",
                              "appLogout-bizSrc=||quorvane|%3|m|"}));
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten characters") << "0123456789"
                                        << "sina:x"
                                        << "0123456789(Weibo)";
        QTest::newRow("eleven characters") << "0123456789a"
                                           << "email:"
                                           << "012345...9a(Email)";
        QTest::newRow("prefix in another case") << "Demo"
                                                << "WeChat:x"
                                                << "Demo";
        QTest::newRow("surrogate pairs") << "a😀😀😀😀😀😀😀😀😀b"
                                         << "qq:"
                                         << "a😀😀😀😀😀...😀b(QQ)";
    }
    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        AccountHost::signIn({{"name", name}, {"loginMode", mode}});
        QCOMPARE(userDisplayName(true), shown);
        QCOMPARE(userDisplayName(false), shown.section('(', 0, 0));
    }

    void memberships_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::addColumn<QJsonArray>("purchases");
        QTest::addColumn<QJsonArray>("memberIds");
        QTest::addColumn<QString>("held");
        using A = QJsonArray;
        QTest::newRow("nothing") << true << A{} << A{} << "";
        QTest::newRow("vip") << true << A{purchase("20", 8)} << A{} << "velto any";
        QTest::newRow("last week") << true << A{purchase("20", 7)} << A{} << "velto any soon";
        QTest::newRow("no expiry") << true << A{QJsonObject{{"type", "vip_pro_plus"}}} << A{} << "super any";
        QTest::newRow("the higher one has expired")
            << true << A{purchase("20", 90), purchase("vip_pro", -1)} << A{} << "velto any soon";
        QTest::newRow("unknown type") << true << A{purchase("VIP_PRO", 90)} << A{} << "";
        QTest::newRow("12 is enough for the SDK") << true << A{} << A{12} << "tembro";
        QTest::newRow("12 is not for the cloud") << false << A{} << A{12} << "";
        QTest::newRow("cloud") << false << A{purchase("20", 90)} << A{40, 12} << "velto tembro any";
        QTest::newRow("cloud, expired") << false << A{purchase("20", -1)} << A{} << "soon";
    }
    void memberships()
    {
        QFETCH(bool, sdk);
        QFETCH(QJsonArray, purchases);
        QFETCH(QJsonArray, memberIds);
        home.setSwitch("AccountSDK", sdk);
        QSignalSpy answered(KAccountWraper::instance(), &KAccountWraper::MemberInfoChanged);
        AccountHost::signIn({{"purchases", purchases}, {"memberIds", memberIds}});
        QTRY_VERIFY(!answered.isEmpty());

        QStringList held;
        for (const auto &[name, isHeld] : {std::pair("velto", isVipOfType(0)),
                                           {"tembro", isVipOfType(1)},
                                           {"super", isVipOfType(2)},
                                           {"other", isVipOfType(3)},
                                           {"any", isAnyVip()},
                                           {"soon", isVipExpiringSoon()}}) {
            if (isHeld)
                held << name;
        }
        QTEST(held.join(' '), "held");
    }

    void eachAnswerReplacesTheMemberIds()
    {
        home.setSwitch("AccountSDK", false);
        KAccountWraper *wrapper = KAccountWraper::instance();
        AccountHost::signIn({{"memberIds", QJsonArray{12, 40}}});
        QSignalSpy answered(wrapper, &KAccountWraper::MemberInfoChanged);
        emit host.cloudSvrProxy()->userInfoChanged();
        emit host.cloudSvrProxy()->userInfoChanged();
        QVERIFY(getUserMemberIds().isEmpty());
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(getUserMemberIds(), QVector<int>({12, 40}));

        vorn::KCloudSettings().setValue("multi_usertype", "7,12,,word");
        QMetaObject::invokeMethod(wrapper, "onGotUserVipInfo", Q_ARG(bool, false), Q_ARG(QString, {}),
                                  Q_ARG(KRpcResponse, {}));
        QCOMPARE(getUserMemberIds(), QVector<int>({12, 7}));
    }

    void privileges()
    {
        AccountHost::signIn(
            json(R"({"privilegeIds": [5],)"
                 R"("privileges": {"a": {"value": 5000000000, "consumed": 4999999990}, "b": {"value": 1}}})"));
        QVERIFY(hasPrivilegeIdTmx(5) && !hasPrivilegeIdTmx(6));
        QCOMPARE(forwardPrivilegeRequest("a", 11, "test"), pelacct::StatusRefused);
        QCOMPARE(forwardPrivilegeRequest("a", 10, "test"), pelacct::StatusOk);

        QList<pelacct::PrivilegeMap> answers;
        const auto keep = [&](QObject *, const pelacct::PrivilegeMap &answer) { answers << answer; };
        queryPrivilegesAsync({"b"}, std::make_unique<QObject>().get(), keep);
        QCOMPARE(queryPrivilegesAsync({"a", "unknown"}, this, keep), pelacct::StatusOk);
        QVERIFY(answers.isEmpty());
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers[0].keys(), QStringList{"a"});
        QCOMPARE(answers[0]["a"].consumed, 5000000000);
    }

    void answersEmptyWithoutABackEnd_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::newRow("an SDK without an account") << true;
        QTest::newRow("neither SDK nor cloud service") << false;
    }
    void answersEmptyWithoutABackEnd()
    {
        QFETCH(bool, sdk);
        AccountHost::signIn({{"purchases", QJsonArray{purchase("20", 1), purchase("40", 1)}}});
        host.hasAccount = false;
        host.hasSdk = host.hasCloud = sdk;

        QCOMPARE(fillAccountUserInfo().userId + userDisplayName(true) + getAccountSessionId(), "");
        QVERIFY(!isAccountLoggedIn() && !isAccountSwitching() && !isVipExpiringSoon());
        QVERIFY(!isVeltoVip() && !isTembroVip() && !isSuperVip() && !isAnyVip());
        QVERIFY(getUserMemberIds().isEmpty());
        QCOMPARE(passThroughValue(), 0);
        MerchandiseResult merchandises;
        pelacct::PrivilegeMap privileges;
        QCOMPARE(queryMerchandises(merchandises), 65535);
        QCOMPARE(queryPrivileges({}, privileges, true), 65535);
        QCOMPARE(queryPrivilegesAsync({}, this, {}), 65535);
        QCOMPARE(forwardPrivilegeRequest("a", 1, {}), 65535);
        if (sdk)
            return;

        Listener listener;
        QVERIFY(!connectPrivilegeInfoChanged(&listener, SLOT(privilege())));
        QVERIFY(!connectPrivilegeStatusChanged(&listener, SLOT(privilege())));
        QVERIFY(!callAccountServiceWithSource() && !hasPrivilegeIdTmx(1));
        accountLogin({}, {}, {}, true);
        accountLogout({}, {});
        openPayDialog("app", {}, {}, nullptr);
        QVERIFY(!shownWindow<QWidget>());
    }

    void aNativeAppSignsInThroughItsAdapter()
    {
        const RunningApp app(TestPackage("notes").native().meta({{"loginQrcode", "tag"}, {"loginFrom", "notes_menu"}}));
        AppFrameWork::IKAccountAdapter *account = app.env()->getAccount();
        Listener listener;
        QVERIFY(account->connectLoggedIn(&listener, SLOT(in())) && account->connectLoggedOut(&listener, "out()"));

        QVERIFY(account->login({{"bizSrc", 7}, {"pos", "ignored"}}) && account->login({{"pos", "toolbar"}}));
        QCOMPARE(host.sdkRequests[0], QVariantMap({{"qrcode", "tag"},
                                                   {"from", "notes_menu"},
                                                   {"src", "quorframe"},
                                                   {"bizSrc", "7"},
                                                   {"bShowModal", true}}));
        QCOMPARE(host.sdkRequests[1]["bizSrc"].toString(), app.env()->getBizSrc("toolbar"));
        pickUser("42");
        QTRY_COMPARE(listener.calls, QStringList{"in"});
        QCOMPARE(account->getUserInfo().userName, "Demo");
        QVERIFY(account->logout());
        QTRY_COMPARE(listener.calls, QStringList({"in", "out"}));
    }

    void theAdapterCompletesPayParameters()
    {
        const RunningApp app(
            TestPackage("notes").native().meta(json(R"({"payargs": {"csource": "s", "payconfig": "c"}})")));
        AppFrameWork::IKAccountAdapter *account = app.env()->getAccount();
        QCOMPARE(account->payParams({{"sku_key", 1}}, false),
                 QVariantMap({{"csource", "s"}, {"payconfig", "c"}, {"sku_key", 1}}));
        QCOMPARE(account->payParams({}, true), QVariantMap({{"csource", "s"}}));
        const QVariantMap given{{"csource", ""}, {"payconfig", "mine"}};
        QCOMPARE(account->payParams(given, false), given);
    }

    void anAppWithoutAWindowPaysWithoutAParent()
    {
        KAppRuntimeEnv env(nullptr, nullptr, {});
        QVERIFY(env.getAccount()->upgradeVip({}));
        QCOMPARE(shownWindow<KxTembroUnifyPayDlg>()->parentWidget(), nullptr);
    }

    // Last, since a process cannot stop being independent.
    void anAppProcessKeepsItsWindowsFromTheSdk()
    {
        KFrameworkEnv::instance().markIndependent();
        home.setSwitch("UnifyVipDlg", false);
        accountLogin({}, {}, {}, true);
        QCOMPARE(host.sdkRequests.value(0).keys(), QStringList({"bizSrc", "src"}));
        QWidget window;
        openPayDialog("x", "c", {}, &window);
        QCOMPARE(shownWindow<KxTembroUnifyPayDlg>()->parentWidget(), nullptr);
    }
};

ACCOUNT_TEST_MAIN(TestAccountLayer)
#include "tst_accountlayer.moc"
