#include "openplatform.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kauthmanagerimpl.h"
#include "jsapi/openapp/kappjsapi.h"
#include "support/launcherprocess.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/runningapp.h"
#include "support/testhome.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "support/testpaths.h"
#include "support/waituntil.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/web/kwebpage.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>

namespace {

const QString GetUserInfo = "sample.profile.getUserInfo";

/// Keeps whatever the framework sends.
const QByteArray Page = R"(<!DOCTYPE html><script>
    window.received = [];
    window.veltoEventHandler = { callback: (name, text) => received.push([name, text]) };
    const call = (method, callback, params) => velto.fromJSAsynCall(JSON.stringify({ method, callback, params }));
</script>)";

/// An open app with the script API module of the sample.
TestPackage openPackage(const QByteArray &page = Page)
{
    TestPackage package(freshAppId());
    package.place(TestPaths::sample("sample-open") + "/sampleprofile.so", "sampleprofile.so");
    const QJsonArray modules{QJsonObject{{"name", "sampleprofile"}, {"entrydll", "sampleprofile.so"}}};
    const QJsonObject switchable{{"miniProgram", QJsonObject{{"account", QJsonObject{{"switchable", true}}}}}};
    package.web(page).app({{"openapp", true},
                           {"library", "sampleprofile.so"},
                           {"extends", QJsonObject{{"apiHandler", modules}}},
                           {"appFrameworkSetting", switchable}});
    return package;
}

/// What the framework does for an app's first root alone.
void addSampleHandlers(KVeyJsApi *root)
{
    const QString module = TestPaths::sample("sample-open") + "/sampleprofile.so";
    reinterpret_cast<void (*)(KVeyJsApi *)>(QLibrary::resolve(module, "apifactory_creater"))(root);
    root->initHandlers();
}

/// A running open app whose page has loaded.
class OpenApp : public RunningApp
{
public:
    explicit OpenApp(const TestPackage &package)
        : RunningApp(package)
    {
        QVERIFY(PageDriver(*this).waitFor("received"));
    }

    QVariant evaluate(const QString &script) const { return PageDriver(*this).evaluate(script); }

    /// The next callback that the page has got: its name and its text.
    QStringList next() const
    {
        QStringList callback;
        std::ignore = waitUntil([&] { return !(callback = evaluate("received.shift()").toStringList()).isEmpty(); });
        return callback;
    }

    QJsonObject nextReply() const { return QJsonDocument::fromJson(next().value(1).toUtf8()).object(); }

    QJsonObject call(const QString &method, const QString &params = "{}") const
    {
        evaluate(QString("call('%1', 'reply', %2)").arg(method, params));
        return nextReply();
    }
};

} // namespace

class TestOpenApp : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_platform.restore(); }

    void consentIsAskedOnceAndCanBeWithdrawn();
    void replyCodes();
    void callbacksAreDataNotScript();
    void callsWaitForTheSyncInOrder();
    void callsWaitForAnOpenDialog();
    void silentMode();
    void theMetadataAsksForTheAgreement();
    void withoutAWindowProtectedCallsAreRefused();
    void theAppMayEndDuringTheDialog();
    void aWaitingCallEndsWithItsDocument();
    void aClosedWindowIsNotAskedFor_data();
    void aClosedWindowIsNotAskedFor();
    void cookiesAndAccountEvents();
    void anAccountSwitchEndsAnAppThatCannotFollowIt();
    void aSilentOrGarbledServerLeavesItToTheUser();
    void anUnreachableServerGrantsNothing_data();
    void anUnreachableServerGrantsNothing();

private:
    OpenPlatform m_platform;
};

void TestOpenApp::consentIsAskedOnceAndCanBeWithdrawn()
{
    const TestPackage package = openPackage();
    {
        const OpenApp app(package);
        {
            const ConsentUser user("Reject");
            QCOMPARE(app.call(GetUserInfo),
                     (QJsonObject{{"code", 1005}, {"error_msg", "method getUserInfo auth failed"}}));
            QCOMPARE(m_platform.requests("/app/empower").size(), 1);
        }
        const ConsentUser user("Agree");
        QCOMPARE(app.call(GetUserInfo),
                 (QJsonObject{{"code", 0}, {"result", QJsonObject{{"userId", "42"}, {"userName", "Demo"}}}}));
        QCOMPARE(app.call(GetUserInfo)["code"], 0);
        QCOMPARE(user.timesAsked(), 1);
        QTRY_COMPARE(m_platform.empower("PUT").size(), 1);
    }

    const OpenApp restarted(package);
    const ConsentUser user("Reject");
    QCOMPARE(restarted.call(GetUserInfo)["code"], 0);
    QCOMPARE(user.timesAsked(), 0);

    restarted.call("sample.app.showAuthManager");
    QDialog *manager = visibleDialog("KAuthManagerDlg");
    QVERIFY(manager);
    manager->findChild<QCheckBox *>()->click();
    clickButton(visibleDialog("KLiteConfirmDlg"), "Confirm");
    manager->close();
    QTRY_COMPARE(m_platform.empower("DELETE").size(), 1);
    QCOMPARE(restarted.call(GetUserInfo)["code"], 1005);
    QCOMPARE(user.timesAsked(), 1);

    const QString records = TestHome::current().log() + TestHome::current().read("telemetry.jsonl");
    for (const QString &secret : {QString(OpenPlatform::SecretKey), QString(OpenPlatform::AccessId),
                                  KLocalAccountStore::instance()->session().sessionId})
        QVERIFY(!records.contains(secret));
}

void TestOpenApp::replyCodes()
{
    const QString unknown = R"({"code":1001,"error_msg":"the method doesn't exist or the params doesn't match"})";
    const QString denied = R"({"code":1004,"error_msg":"method broadcastEvent access denied"})";
    const QString lift = R"("__call_from_opensdk_api__":true,"__call_from_miniprogram_client__":true)";
    const struct
    {
        QString call;
        QStringList callback;
    } cases[] = {
        {"{broken", {"", R"({"code":1000,"error_msg":"input json invalid"})"}},
        {R"({"method":"  ","callback":"c"})", {"c", R"({"code":1001,"error_msg":"the method is empty"})"}},
        {R"({"method":"sample.profile.deleteLater","callback":"c"})", {"c", unknown}},
        {R"({"method":"invokeJs","callback":"c"})", {"c", unknown}},
        {R"({"method":"init","callback":"c"})", {"c", R"({"code":0})"}},
        {R"({"method":"builtin.account.getUserInfo","callback":"c"})", {"c", unknown}},
        {R"({"method":"sample.event.broadcastEvent","callback":"c"})", {"c", denied}},
        {R"({"method":"sample.event.broadcastEvent","callback":"c",)" + lift + R"(,"params":{)" + lift + "}}",
         {"c", denied}},
        {R"({"method":"info","callback":"c",)" + lift + R"(,"properties":{)" + lift + "}}", {"c", R"({"code":0})"}},
        {R"({"method":" sample.app.isDarkSkin ","params":{"callBackName":"p"}})",
         {"p", R"({"code":0,"result":false})"}},
    };

    const OpenApp app(openPackage());
    for (const auto &row : cases) {
        app.evaluate("velto.fromJSAsynCall(`" + row.call + "`)");
        QCOMPARE(app.next(), row.callback);
    }

    app.evaluate(R"(velto.fromJSAsynCallBase64('{"method":"init","callback":"c"}'))");
    QCOMPARE(app.next().value(1), QByteArray(R"({"code":0})").toBase64());

    KxWebViewJSContext native;
    native.setProperty(KxWebViewJSContext::FromOpenSdkApi, true);
    app.env()->api()->handleMethod("sample.event.broadcastEvent", native, true);
    QCOMPARE(app.nextReply()["result"], true);
}

void TestOpenApp::callbacksAreDataNotScript()
{
    const OpenApp app(openPackage());
    const QString name = "%2');window.hacked=1;('";
    const QString data = "it's \"%1\" \\ \n\r\u2028 </script> 数据";
    app.env()->api()->callbackToJS(name, data, false);
    QCOMPARE(app.next(), (QStringList{name, data}));
    QCOMPARE(app.evaluate("typeof hacked"), "undefined");
}

void TestOpenApp::callsWaitForTheSyncInOrder()
{
    m_platform.answer("/app/empower", R"({"status":0,"power":["scope.userInfo"]})");
    const ConsentUser user("Reject");
    const OpenApp app(openPackage());

    // A root of its own, called at once: its sync cannot have been answered yet, however slow the page was to load.
    const std::unique_ptr<KVeyJsApi> root(KVeyJsApi::create(app.find<KxWebViewContainer>(), app.env()));
    addSampleHandlers(root.get());
    for (int i = 0; i <= 10; ++i)
        root->queueJSAsynCall(QString(R"({"method":"%1","callback":"%2"})").arg(GetUserInfo).arg(i), false);

    QCOMPARE(
        app.next(),
        (QStringList{"10", R"({"code":1999,"error_msg":"the cached method queue has exceeded the maximum size and )"
                           R"(the current method is discarded."})"}));
    for (int i = 0; i < 10; ++i) {
        const QStringList callback = app.next();
        QCOMPARE(callback.value(0), QString::number(i));
        QVERIFY(callback.value(1).contains("Demo"));
    }
    QCOMPARE(user.timesAsked(), 0);
}

void TestOpenApp::callsWaitForAnOpenDialog()
{
    const OpenApp app(openPackage());
    const ConsentUser user([&app](QDialog *dialog) {
        app.env()->api()->queueJSAsynCall(QString(R"({"method":"%1","callback":"second"})").arg(GetUserInfo), false);
        clickButton(dialog, "Agree");
    });
    QCOMPARE(app.call(GetUserInfo)["code"], 0);
    QCOMPARE(app.nextReply()["code"], 0);
    QCOMPARE(user.timesAsked(), 1);
}

void TestOpenApp::silentMode()
{
    const ConsentUser user("Reject");
    const OpenApp app(openPackage().meta({{"empower", 2}}));
    QCOMPARE(app.call(GetUserInfo)["code"], 0);
    QTRY_COMPARE(m_platform.empower("PUT").size(), 1);
    QCOMPARE(user.timesAsked(), 0);
}

void TestOpenApp::theMetadataAsksForTheAgreement()
{
    const QJsonObject settings{{"showPrivacyPolicyAndTermsOfService", true}, {"userProtocolName", "House Rules"}};
    const OpenApp app(openPackage().meta({{"openPlatform", settings}}));
    const ConsentUser user([](QDialog *dialog) {
        QTRY_VERIFY(labelWith(dialog, "https://apps.example/"));
        QVERIFY(labelWith(dialog, "House Rules"));
        dialog->findChild<QCheckBox *>()->click();
        clickButton(dialog, "Agree");
    });
    QCOMPARE(app.call(GetUserInfo)["code"], 0);
}

void TestOpenApp::withoutAWindowProtectedCallsAreRefused()
{
    const TestPackage package = openPackage();
    KAppObj app(vorn::AppRecord::fromFolder(package.folder()));
    AppFrameWork::AppStartInfo info;
    info.appId = package.id();
    KAppRuntimeEnv env(nullptr, &app, info);
    {
        KAppJsApi root(nullptr, &env);
        QVERIFY(!root.getAuthManager());
        addSampleHandlers(&root);
        KxWebViewJSContext context;
        QVERIFY(root.handleMethod(GetUserInfo, context, true));
        QCOMPARE(context.result()["code"].asInt(), 1005);
    }

    // With a window, but before the package's metadata has been read.
    QVERIFY(env.init() && env.createAppContainer(nullptr) && !env.metaData());
    const std::unique_ptr<QWidget> window(env.containerWidget());
    QVERIFY(KAppJsApi(nullptr, &env).getAuthManager());
}

void TestOpenApp::theAppMayEndDuringTheDialog()
{
    OpenApp app(openPackage());
    const ConsentUser user([&app](QDialog *) { app.end(); });
    app.evaluate(QString("call('%1', 'a'); call('%1', 'b')").arg(GetUserInfo));
    QTRY_VERIFY_WITH_TIMEOUT(!app.env(), Patience);
    QCOMPARE(user.timesAsked(), 1);
    QVERIFY(m_platform.empower("PUT").isEmpty());
}

/// A call that waits for the grants belongs to the document that made it. When the page reloads meanwhile, the user is
/// not asked about it once the grants are in, and the next document hears nothing of it.
void TestOpenApp::aWaitingCallEndsWithItsDocument()
{
    m_platform.hold("/app/empower");
    const ConsentUser user("Agree");
    const OpenApp app(openPackage());
    const PageDriver page(app);
    app.evaluate(QString("call('%1', 'waiting')").arg(GetUserInfo));
    // Answered at once, and only after the call before it has been taken in.
    app.evaluate("call('sample.app.isDarkSkin', 'first')");
    QCOMPARE(app.next().value(0), "first");

    const qint64 asked = page.page()->documentId();
    app.evaluate("location.reload()");
    QVERIFY(waitUntil([&] { return page.page()->documentId() > asked; }) && page.waitFor("window.received"));
    m_platform.release("/app/empower");
    const auto *grants = static_cast<KAuthManagerImpl *>(app.env()->api()->getAuthManager());
    QVERIFY(waitUntil([grants] { return grants->authState(); }));
    app.evaluate("call('sample.app.isDarkSkin', 'next')");
    QCOMPARE(app.next().value(0), "next");
    QCOMPARE(user.timesAsked(), 0);
}

void TestOpenApp::aClosedWindowIsNotAskedFor_data()
{
    QTest::addColumn<bool>("whileAsking");
    QTest::newRow("while the calls wait for the grants") << false;
    QTest::newRow("while the first call asks") << true;
}

/// Ten calls wait for an answer when the user closes the window, which is deleted only later: every call is refused,
/// and no consent dialog opens once the window has been closed.
void TestOpenApp::aClosedWindowIsNotAskedFor()
{
    QFETCH(bool, whileAsking);
    if (!whileAsking)
        m_platform.hold("/app/empower");
    OpenApp app(openPackage());
    QWidget *window = app.window();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    int askedOnceClosed = 0;
    const ConsentUser user([&](QDialog *dialog) {
        if (window->isVisible())
            window->close();
        else
            ++askedOnceClosed;
        if (dialog)
            dialog->reject();
    });

    constexpr int Calls = 10;
    app.evaluate(QString("for (let i = 0; i < %1; ++i) call('%2', 'c' + i)").arg(Calls).arg(GetUserInfo));
    if (!whileAsking) {
        QTRY_VERIFY(!m_platform.requests("/app/empower").isEmpty());
        window->close();
        m_platform.release("/app/empower");
    }
    for (int i = 0; i < Calls; ++i)
        QCOMPARE(app.nextReply()["code"], 1005);
    QCOMPARE(askedOnceClosed, 0);
    QCOMPARE(user.timesAsked(), whileAsking ? 1 : 0);
}

void TestOpenApp::cookiesAndAccountEvents()
{
    m_platform.answer("/page", Page, 200, "text/html");
    const OpenApp app(openPackage().meta({{"weburl", m_platform.url("/page")}}));
    const auto sentCookies = [&] {
        const int before = m_platform.requests("/probe").size();
        app.evaluate("fetch('/probe')");
        std::ignore = waitUntil([&] { return m_platform.requests("/probe").size() > before; });
        return m_platform.requests("/probe").value(before).headers["cookie"] + ';';
    };
    const auto session = [] { return KLocalAccountStore::instance()->session(); };
    QTRY_VERIFY(sentCookies().contains("velto_sids=" + session().secureSessionId + ';'));
    QCOMPARE(app.evaluate("document.cookie"), "");

    for (const QString event : {"login", "logout"})
        app.call("sample.event.addEventListener",
                 QString("{eventName: 'builtin.event.%1', callbackName: '%1'}").arg(event));
    signIn("43");
    QCOMPARE(app.next(),
             (QStringList{"logout", R"({"code":0,"data":{"isLoggingIn":false,"isSwitchingAccount":true}})"}));
    QCOMPARE(app.next(),
             (QStringList{"login", R"({"code":0,"data":{"isLoggingIn":true,"isSwitchingAccount":false}})"}));
    QTRY_VERIFY(sentCookies().contains("velto_sid=" + session().sessionId + ';'));

    signIn({});
    QCOMPARE(app.next(),
             (QStringList{"logout", R"({"code":0,"data":{"isLoggingIn":false,"isSwitchingAccount":false}})"}));
    QTRY_VERIFY(sentCookies().contains("velto_sid=;"));
    QCOMPARE(app.call(GetUserInfo)["code"], 1005);
}

void TestOpenApp::anAccountSwitchEndsAnAppThatCannotFollowIt()
{
    // Without the "switchable" setting the page would go on under the next user's name.
    const TestPackage package = openPackage().app({{"appFrameworkSetting", QJsonObject{}}});
    const OpenApp app(package);
    for (const QString event : {"logout", "queryclose"})
        app.call("sample.event.addEventListener",
                 QString("{eventName: 'builtin.event.%1', callbackName: '%1'}").arg(event));
    QVERIFY(app.env()->api()->isEventListenerAdded("builtin.event.queryclose"));

    // A sign-out alone is no switch.
    signIn({});
    QCOMPARE(app.next().value(0), "logout");
    QVERIFY(app.env() && app.window()->isVisible());

    signIn("42");
    signIn("43");
    QTRY_VERIFY_WITH_TIMEOUT(!app.env(), Patience);
    QCOMPARE(TestHome::current().telemetry("vas_tabapp_closebyaccountswitching", "appid"), QStringList{package.id()});
}

void TestOpenApp::aSilentOrGarbledServerLeavesItToTheUser()
{
    for (const bool silent : {false, true}) {
        if (silent)
            m_platform.hold("/app/empower");
        else
            m_platform.answer("/app/empower", "<html>scope.userInfo</html>", 200, "text/html");
        const ConsentUser user("Reject");
        const OpenApp app(openPackage());
        QCOMPARE(app.call(GetUserInfo)["code"], 1005);
        QCOMPARE(user.timesAsked(), 1);
    }
}

void TestOpenApp::anUnreachableServerGrantsNothing_data()
{
    QTest::addColumn<bool>("untrusted");
    QTest::newRow("down") << false;
    QTest::newRow("untrusted certificate") << true;
}

void TestOpenApp::anUnreachableServerGrantsNothing()
{
    QFETCH(bool, untrusted);
    LocalServices server(untrusted ? LocalServices::UntrustedCertificate : LocalServices::Plain);
    server.answer("/app/empower", R"({"status":0,"power":["scope.userInfo"]})");
    if (!untrusted)
        server.stop();
    TestHome::current().setConfigValue("domains", server.domains());

    // A process of its own, because the service's address is read once.
    TestPackage package = openPackage(Page + "<script>call('" + GetUserInfo.toUtf8() + "', 'reply')</script>");
    LauncherProcess launcher({"open", package.app({{"frmtype", "independent"}}).folder()});
    QTRY_COMPARE_WITH_TIMEOUT(tabAppEvents(), QStringList{"show:authwindow"}, Patience);
}

QUORVANE_TEST_MAIN(TestOpenApp)
#include "tst_openapp.moc"
