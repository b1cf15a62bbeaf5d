/*
 * Runs web pages in a RunningApp and checks what they see of the account: replies to
 * builtin.account calls, login and logout events, and the requests these cause. PageDriver
 * executes scripts in the page, while LocalServices answers on this machine and records what it
 * was asked. init() resets both the host and the services before a test, since they are shared by
 * the whole class. Windows, other processes and requests arrive in their own time, so such checks
 * poll up to a limit.
 */
#include "accounthost.h"

#include "account/accountlayer.h"
#include "jsapi/builtin/kveyjsapi_account.h"
#include "jsapi/kveyjsapi.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "tuzlite/account/dialogs/kaccountwebdialog.h"
#include "tuzlite/account/dialogs/ksignindialog.h"
#include "tuzlite/web/kxwebviewcontainer.h"
#include "vorn/config/jsonfile.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QJsonArray>

namespace {

// A file that cannot be opened reads as empty, so a process that ends after being listed simply
// counts as not holding the secret.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The files under a folder, and the command lines of all processes, that hold the secret.
QStringList placesThatHold(const QString &secret, const QString &folder)
{
    QStringList candidates;
    // Without QDir::Hidden the iterator would pass over dot files, and a secret stored in one
    // would go unnoticed.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        candidates << it.next();
    // Process folders are the entries of /proc that begin with a digit. Their command lines can be
    // read by other processes, so a session passed as an argument counts as stored in the open.
    for (const QString &process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs))
        candidates << "/proc/" + process + "/cmdline";

    QStringList places;
    std::copy_if(candidates.cbegin(), candidates.cend(), std::back_inserter(places),
                 [&](const QString &path) { return contentsOf(path).contains(secret.toUtf8()); });
    return places;
}

} // namespace

class TestAccountPage : public QObject
{
    Q_OBJECT

    AccountHost &host = AccountHost::get();
    TestHome &home = TestHome::current();
    LocalServices services;

private slots:
    void init()
    {
        host.reset(services.domains());
        services.reset();
    }
    // Runs once after the last test, while the services member still exists.
    void cleanupTestCase() { host.reset(); }

    void theSampleSignsInAndASecondProcessFollows_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::newRow("account SDK") << true;
        QTest::newRow("cloud service") << false;
    }
    // Signs in and out by clicking in the sample page, and follows both changes from a page in a
    // second process, once for each value of the AccountSDK switch.
    void theSampleSignsInAndASecondProcessFollows()
    {
        QFETCH(bool, sdk);
        home.setSwitch("AccountSDK", sdk);
        home.setConfigValue("serviceSite", services.url());

        // The follower tells the services what it hears.
        TestPackage follower("follower");
        // The page reports by requesting an image: the request itself is the message, for example
        // /heard/login/Demo. It says "ready" only when the promise of the last subscription has
        // resolved.
        follower.web("<script src=host.js></script><script>"
                     "const tell = what => host.call('builtin.account.getUserInfo').then(user =>"
                     "    new Image().src = '"
                     + services.url().toUtf8()
                     + "/heard/' + what + '/' + user.userName);"
                       "host.on('builtin.event.login', () => tell('login'));"
                       "host.on('builtin.event.logout', () => tell('logout')).then(() => tell('ready'));</script>");
        follower.file("host.js", contentsOf(TestPaths::sample("sample-web") + "/host.js"));
        follower.app({{"frmtype", "independent"}}).meta({{"autoCookies", true}});
        const LauncherProcess secondProcess({"open", "follower"});
        const auto heard = [&](const QString &what) { return services.requests("/heard/" + what).size(); };

        const QString sample = home.install(TestPaths::sample("sample-web"));
        QJsonObject record = vorn::JsonFile::read(sample + "/app.json").object;
        record["frmtype"] = "component";
        home.writeJson(sample + "/app.json", record);
        const RunningApp app(sample);
        const PageDriver page(app);
        QVERIFY(page.waitFor("document.getElementById('sign').textContent === 'Sign in'"));
        // Clicking before the follower has subscribed could lose the login event, and the count
        // below would stay at 0.
        QTRY_VERIFY_WITH_TIMEOUT(heard("ready"), Patience);

        page.evaluate("document.getElementById('sign').click()");
        QTRY_VERIFY(shownWindow<KSignInDialog>());
        shownWindow<KSignInDialog>()->findChild<QAbstractButton *>("user42")->click();
        QVERIFY(page.waitFor("document.getElementById('user').textContent === 'Demo'"));
        QTRY_COMPARE_WITH_TIMEOUT(heard("login/Demo"), 1, Patience);

        // Opening the privilege page puts the session to use. Only after its request has arrived
        // does the search show that the session reached neither a file in the home nor a command
        // line.
        openPrivilegePage({});
        QTRY_VERIFY_WITH_TIMEOUT(!services.requests("/privilege_page").isEmpty(), Patience);
        const QString session = getAccountSessionId();
        QCOMPARE(placesThatHold(session, home.path()), QStringList());
        delete shownWindow<KAccountWebDialog>();

        page.evaluate("document.getElementById('sign').click()");
        QVERIFY(page.waitFor("document.getElementById('sign').textContent === 'Sign in'"));
        QTRY_COMPARE_WITH_TIMEOUT(heard("logout"), 1, Patience);
    }

    // Goes through the replies in one app: first signed out, then through two logins, then signed
    // in with known data.
    void replies()
    {
        const RunningApp app(TestPackage("notes").web().meta(json(R"({"payargs": {"csource": "s"}})")));
        const PageDriver page(app);
        QVERIFY(page.init());
        const auto call = [&](const QString &method, const QJsonObject &params = {}) {
            return page.call("builtin.account." + method, params);
        };

        QCOMPARE(call("getUserInfo"), json(R"({"result": false, "isLogined": false})"));
        QCOMPARE(call("getUserMemberId"), json(R"({"result": false, "expired": false, "id": null})"));
        QCOMPARE(call("getPurchaseInfo"), json(R"({"result": false, "status": 65535})"));
        QCOMPARE(call("getPrivilegeInfo"), json(R"({"result": false, "status": 65535})"));

        // A bizSrc given by the page is passed on as it is. Without one, the position is turned
        // into a source by getBizSrc().
        QCOMPARE(call("login", json(R"({"extraParams": {"bizSrc": "x", "position": "y"}})")),
                 json(R"({"result": true})"));
        call("login", json(R"({"extraParams": {"position": "y"}})"));
        QCOMPARE(host.sdkRequests[0]["bizSrc"].toString(), "x");
        QCOMPARE(host.sdkRequests[1]["bizSrc"].toString(), app.env()->getBizSrc("y"));

        QImage avatar(4, 4, QImage::Format_RGB32);
        avatar.fill(Qt::blue);
        avatar.save(home.path("avatar.bmp"));
        const QString name = "A\"\\\t\a\v中";
        const QJsonObject purchase{
            {"type", "20"}, {"skuKey", "k"}, {"name", "VIP"}, {"expires", "2100-01-01T00:00:00Z"}};
        AccountHost::signIn({{"name", name},
                             {"avatar", "avatar.bmp"},
                             {"memberIds", QJsonArray{40, 12}},
                             {"purchases", QJsonArray{purchase}},
                             {"privileges", json(R"({"a": {"value": 5000000000, "consumed": 2}, "b": {}})")}});
        QTRY_VERIFY(!shownWindow<KSignInDialog>());

        const QJsonObject user = call("getUserInfo");
        // The quote, the backslash and the tab come back as two-character escapes, and the other
        // two control characters are dropped. With the last argument of send() set to true, the
        // name below comes back unchanged.
        QCOMPARE(user["userName"].toString(), "A\\\"\\\\\\t中");
        QCOMPARE(user["userid"].toString(), "42");
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(user["avatar"].toString().toLatin1()), "PNG"), avatar);
        QCOMPARE(page.waitForReply(page.send("builtin.account.getUserInfo", {}, true))["userName"].toString(), name);

        // The ids went in as the numbers 40 and 12 and come out sorted, as strings.
        QCOMPARE(call("getUserMemberId"), json(R"({"result": true, "expired": false, "id": ["12", "40"]})"));
        const QJsonObject purchases = call("getPurchaseInfo");
        QVERIFY(qAbs(purchases["server_time"].toDouble() - QDateTime::currentSecsSinceEpoch()) < 3600);
        // The expiry date becomes seconds since 1970: the start of 2100 in UTC is 4102444800.
        QCOMPARE(purchases["merchandises"][0].toObject(),
                 json(R"({"sku_key": "k", "type": "20", "name": "VIP", "expire_time": 4102444800})"));
        // 5000000000 does not fit into 32 bits, so this also fails if the value is cut on its way.
        // Privilege b is absent because only a was asked for.
        QCOMPARE(call("getPrivilegeInfo", {{"privilege_ids", QJsonArray{"a"}}})["privileges"].toObject(),
                 json(R"({"a": {"value": 5000000000, "consumed": 2, "cache_available": true, "expire_time": 0}})"));

        // The package's payargs win over the page's csource, so the query starts with "s". The &
        // in the position must not split it into a second payid item.
        page.send("builtin.account.upgradeVip", {{"position", "p&payid=mine"}, {"csource", "ignored"}});
        QTRY_VERIFY_WITH_TIMEOUT(!services.requests("/pay").isEmpty(), Patience);
        const LocalServices::Request request = services.requests("/pay").first();
        QVERIFY2(request.target.startsWith("/pay?s&component="), qPrintable(request.target));
        QCOMPARE(request.query("position"), "p&payid=mine");
    }

    // Signing in first makes sure that the false results come from the missing app and not from a
    // missing user. The last check shows that the logout call had no effect.
    void aPageWithoutAnAppGetsFalse()
    {
        AccountHost::signIn();
        QWidget window;
        // Locals are destroyed in reverse order, so the handler goes before the root it points to,
        // and both go before the window.
        const std::unique_ptr<KVeyJsApi> root(KVeyJsApi::create(new KxWebViewContainer(&window, {}), nullptr));
        builtin::KVeyJsApi_Account handler(root.get());
        for (const char *method : {"login", "logout", "getUserInfo", "upgradeVip"}) {
            KxWebViewJSContext context;
            // The method counts as handled even though its result is false.
            QVERIFY(handler.invokeScriptMethod(method, context));
            QVERIFY2(context.result()["result"] == false, method);
        }
        QVERIFY(isAccountLoggedIn());
    }
};

ACCOUNT_TEST_MAIN(TestAccountPage)
#include "tst_accountpage.moc"
