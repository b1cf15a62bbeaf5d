/*
 * Runs scripts in the page of a live app and compares the JSON text of each answer, or its
 * "throws: " text, with an expected string. Three table-driven tests share one path: a data
 * function adds rows whose names are scripts, and checkRow() evaluates the current row's name in
 * the page held by m_app. The other tests drive the same page, then look at the host side:
 * windows, signals, telemetry, HTTP requests or the skin. The Exposed object is registered before
 * the app is launched, and its rows check how arguments and results are converted between script
 * and C++. State such as m_app, the test home's settings and the skin carries over from one test
 * to the next, so the order of the tests matters.
 */
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "jsapi/kveyjsapi.h"
#include "jsengine/wrappers/kjcfunctionobject.h"
#include "jsengine/wrappers/kjsobjectextend.h"
#include "scriptapp.h"
#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/script/kcefviewwidget.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/ui/dp.h"

#include <QJsonArray>
#include <QLabel>

// A QObject whose small methods each exercise one part of the script bridge: conversion,
// overloads, returned objects, callbacks and object lifetime. The rows starting with "Exposed."
// hold the expected outcomes.
class Exposed : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    KJS_API Q_INVOKABLE int add(int a, int b) { return a + b; }
    KJS_API Q_INVOKABLE QString kind(int) { return "int"; }
    KJS_API Q_INVOKABLE QString kind(const QString &) { return "text"; }
    // The three parameter types each need their own conversion. The answer shows whether all of
    // them arrived: a lost sign, a truncated 64-bit value or a rounded factor would change the
    // product.
    KJS_API Q_INVOKABLE double scale(bool negate, qlonglong a, double b) { return (negate ? -a : a) * b; }
    KJS_API Q_INVOKABLE QStringList list(const QStringList &items) { return items; }
    KJS_API Q_INVOKABLE QVariantMap map(const QVariantMap &values) { return values; }
    // Each call makes a new object owned by this one through the QObject parent, so a child that
    // no script deletes goes with its parent.
    KJS_API Q_INVOKABLE QObject *child() { return new Exposed(this); }
    // Deletes the C++ object while a script still holds its wrapper. The refusals table expects
    // the next call through that wrapper to throw "inner object is null".
    KJS_API Q_INVOKABLE void vanish() { delete this; }
    KJS_API Q_INVOKABLE void unsupported(uint) {}
    // Returns 1 so that the expected answer of 0 in the results table can't be mistaken for the
    // result of this body.
    KJS_API Q_INVOKABLE int ten(int, int, int, int, int, int, int, int, int, int) { return 1; }
    // The pointer is null when the script passes something that is not a function, as with
    // callBack(3), and the result tells the script which case it was. The callback gets the number
    // 7 and the object {"k":"v"}.
    KJS_API Q_INVOKABLE bool callBack(KJCFunctionObject *function)
    {
        if (function)
            function->execute(Q_ARG(int, 7), Q_ARG(QVariantMap, QVariantMap({{"k", "v"}})));
        return function;
    }
    // It lacks the KJS_API mark that the other methods carry, and the results table expects a
    // script to see it as undefined.
    Q_INVOKABLE void hidden() {}
};

namespace {

// Answers are compared as text, so the order of the keys and the absence of spaces matter here and
// in failed().
const char Succeeded[] = R"({"code":true,"errormsg":"","result":true})";

// The reason is put into the JSON text as it stands, without escaping, so it must not contain
// quotes or backslashes.
QString failed(const QString &reason)
{
    return QString(R"({"code":false,"errormsg":"%1","result":false})").arg(reason);
}

// Has to run before the first row is added, because QTest fills a row's values into columns that
// already exist.
void addScriptColumns()
{
    QTest::addColumn<QString>("expected");
}

/// The row's name is its script.
void row(const char *script, const QString &expected)
{
    QTest::newRow(script) << expected;
}

void throws(const char *script, const QString &message)
{
    row(script, "throws: " + message);
}

} // namespace

/// The members of AppFrameWork, from a real page of a real app.
class TestScriptObjects : public QObject
{
    Q_OBJECT

private:
    QString js(const QString &script) const { return (*m_app)(script); }
    // The data tag is the script itself, so this only works in a test function whose rows were
    // made by row() or throws().
    void checkRow() const { QTEST(js(QTest::currentDataTag()), "expected"); }

    // Replaces the running app with a fresh one, whose package settings are given by appValues.
    // The list in the metadata and the two parameters are what the getAppConfig and switches rows
    // read back.
    void launch(const QJsonObject &appValues = {})
    {
        // The old app must be gone before the new one is built. The assignment below would
        // otherwise construct the second app first and destroy the first one only afterwards.
        m_app.reset();
        const TestPackage package =
            ScriptApp::package("scripted").app(appValues).meta({{"list", QJsonArray{1, "two"}}});
        m_app = std::make_unique<ScriptApp>(package, QVariantMap{{"foo", "lower"}, {"Bar", 2}});
    }

    // Finds a visible top-level window other than the known one, or null if there is none yet,
    // which lets callers poll it. With several candidates it takes the first in Qt's list, so a
    // test should close the window it opened.
    static QWidget *otherWindow(const QWidget *known)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [=](QWidget *window) { return window->isVisible() && window != known; });
        return found == windows.end() ? nullptr : *found;
    }

    // Scripts reach this object by its address, so it is declared before m_app: members are
    // destroyed in reverse order, and the app goes first.
    Exposed m_exposed;
    std::unique_ptr<ScriptApp> m_app;

private slots:
    void initTestCase()
    {
        // Confirms the scale of 1.5 that main() sets up, as 2 * 1.5 = 3. The width checks in
        // callsReachTheApp() could not tell scaled from unscaled lengths without it.
        QCOMPARE(dp(2), 3);
        // The object comes back as the untyped pointer given at registration, so the cast must
        // name exactly the type that was passed there.
        const auto factory = [](KJSVariant &result, void *object) {
            return KJSObjectExtend::CreateObject(result, nullptr, static_cast<Exposed *>(object));
        };
        KVeltoExtentionAPIMgr::getInstance()->registerExtension("Exposed", factory, &m_exposed);
        launch();
    }

    // QTest calls this before every row as well as every plain test, so a row that uses `keep`
    // starts with an empty array.
    void init() { js("kept = []"); }
    void cleanupTestCase() { m_app.reset(); }

    void results_data()
    {
        addScriptColumns();
        // Exposed is registered and can be used by name in the rows below, yet it is not expected
        // among these keys.
        row("Object.keys(AppFrameWork)",
            R"(["Application","Container","Dc","Account","Image","DocumentService","OpPanel"])");
        // Each read of Container yields a different object, while Application stays the same one.
        // A script that wants to keep one particular Container has to store it in a variable.
        row("[Application === Application, Container === Container]", "[true,false]");
        row("AppFrameWork.Dc = 1; typeof Dc.collect", R"("function")");
        row("Object.keys(Application.appStartInfo({}).result)",
            R"(["appId","appName","canSwitchSkin","files","src","switches"])");
        row("Application.appStartInfo({}, 'extra').result.appId", R"("scripted")");
        // The parameters are foo and Bar. Names are matched without regard to case, the answer
        // uses the spelling asked for, and asking for both 'Bar' and 'bar' gives one entry.
        row("Application.appStartInfo({switches: ['Foo', 'Bar', 'bar']}).result.switches",
            R"({"Bar":2,"Foo":"lower"})");
        row("Application.getAppConfig().result.list", R"([1,"two"])");
        row("Application.getAppInstanceCount()", R"({"code":true,"result":1})");
        row("Container.setMaximumWidth('900')", Succeeded);
        row("Container.setMinimumWidth(200, false)", Succeeded);
        row("Container.switchWebView()", "undefined");

        row("Exposed.add(2, '3')", "5");
        row("[Exposed.kind(1), Exposed.kind('1')]", R"(["int","text"])");
        // 2 ** 40 does not fit in 32 bits, so this row fails if the middle argument is narrowed:
        // -(2^40) * 0.5 = -549755813888.
        row("Exposed.scale(1, 2 ** 40, 0.5)", "-549755813888");
        // JSON has no form for infinities or NaN and would turn them into null, so the page makes
        // strings of them first. The last one is 0 * Infinity, which is NaN.
        row("[Exposed.scale(0, 1, Infinity), Exposed.scale(1, 1, Infinity), Exposed.scale(0, 0, Infinity)].map(String)",
            R"(["Infinity","-Infinity","NaN"])");
        // An element that is not a string is left out, whereas an argument that is not an array
        // makes the whole answer undefined.
        row("Exposed.list(['b', 1, 'a'])", R"(["b","a"])");
        row("Exposed.list('no array')", "undefined");
        // The keys come back sorted because QVariantMap orders them. The emoji lies outside the
        // 16-bit range and takes a surrogate pair in a QString.
        row("Exposed.map({b: 1, a: {text: 'é😀'}, c: [true]})", "{\"a\":{\"text\":\"é😀\"},\"b\":1,\"c\":[true]}");
        row("Exposed.map({other: 1.5})", R"({"other":1.5})");
        // JSON.parse makes "__proto__" an ordinary own property, which an object literal would
        // not. It has to survive both directions as a plain key instead of setting a prototype.
        row("Exposed.map(JSON.parse('{\"__proto__\": 1}'))", R"({"__proto__":1})");
        // The assignment to a returned object is ignored without an error, so the old value 1 is
        // read back.
        row("var m = Exposed.map({a: 1}); m.a = 2; m.a", "1");
        row("Exposed.ten(...Array(10).fill(1))", "0");
        row("Exposed.child().add(1, 1)", "2");
        row("[Exposed.callBack(keep), Exposed.callBack(3), kept]", R"([true,false,[7,{"k":"v"}]])");
        // An error thrown inside the callback does not reach the script that made the outer call,
        // which still gets its result.
        row("Exposed.callBack(() => { throw new Error('mine'); })", "true");
        row("[typeof Exposed.hidden, typeof Exposed.deleteLater]", R"(["undefined","undefined"])");
    }

    void results() { checkRow(); }

    void refusals_data()
    {
        addScriptColumns();
        // A missing argument and one of the wrong kind give the same message here. Arrays, null,
        // strings, functions and the API's own objects such as Dc all count as no JSON object.
        for (const char *script :
             {"Application.appStartInfo()", "Application.transferEvent(5)", "Application.broadcastEvent([{}])",
              "Application.addAppEventListener('text', keep)", "Application.removeAppEventListener(keep)",
              "Dc.collect(null)", "Account.upgradeVip()", "Image.ocrGrabText(Dc)",
              "Image.perspectiveCorrection(1, keep)", "Image.imageToPng('')"})
            throws(script, "empty json");
        // These calls pass too few or too many arguments. An empty string where an object belongs
        // is reported as "empty json" above, but leaving the argument out of imageToPng is
        // "invalid options".
        for (const char *script : {"Container.setMainWndTitle('a', 'b')", "Container.switchSkin()",
                                   "Container.sendEvent()", "Account.showAccountDialgnose()", "Image.ocrGrabText()",
                                   "Image.imageToPng()", "Image.perspectiveCorrection({}, keep, 3)",
                                   "DocumentService.copyTemplate('a')", "DocumentService.copyText('a', keep, 3)"})
            throws(script, "invalid options");
        for (const char *script :
             {"Container.setFixedSize(3)", "Container.setDragRect()", "OpPanel.showPanel(1, keep)"})
            throws(script, "empty json obj");
        throws("Application.transferEvent({data: {a: 1}})", "empty eventName");
        throws("Application.transferEvent({eventName: 'e', data: {}})", "data eventName");
        throws(
            "Application.transferEvent({eventName: 'AppFramework_Con_RegisterBrowserIdAppEnv', data: {browserId: 99}})",
            "reserved eventName");
        throws("Application.broadcastEvent({})", "empty eventName");
        throws("Application.addAppEventListener({eventName: 'e'})", "callback is not a function");
        throws("Application.addEventListener()", "callback is not a function");
        throws("Application.getBizSrc()", "no required input parameters");
        throws("Application.getBizSrc('a', 'b')", "no required input parameters");
        throws("Container.setMainWndTitle({})", "title is empty");
        throws("Container.switchSkin('')", "skinName is empty");
        throws("Container.sendEvent(null)", "eventName is empty");
        // The size methods report a bad value in their result object instead of throwing, hence
        // row() with failed() and not throws().
        for (const char *script : {"Container.setFixedWidth()", "Container.setMaximumWidth('wide')",
                                   "Container.setMinimumWidth(-1)", "Container.setFixedWidth(Infinity)"})
            row(script, failed("invalid width value"));
        row("Container.setFixedSize({width: 'x', height: 1})", failed("invalid width"));
        row("Container.setDragRect({width: 1})", failed("invalid height"));
        throws("Account.showAccountDialgnose('')", "empty appId");
        throws("Image.ocrGrabText({src: 's'})", "empty appId");
        throws("Image.ocrGrabText({appId: 'a'})", "empty src");
        throws("Image.ocrGrabTextV2({})", "screengrab failed");
        throws("DocumentService.copyTemplate('', keep)", "empty path");
        throws("DocumentService.copyTemplate('/no/such/file', keep)", "file not exists");
        throws("DocumentService.copyText('', keep)", "empty content");
        // The rows for showPanel follow the order of its checks: number of arguments, channel
        // code, presence of the tip time, its value, and last the callback. Each row satisfies the
        // checks before the one it names.
        throws("OpPanel.showPanel({channelCode: 'c', tipTime: 'pay'})", "invalid arguments");
        throws("OpPanel.showPanel({}, keep)", "empty channel code");
        throws("OpPanel.showPanel({channelCode: 'c'}, keep)", "empty tip time");
        // Tip times are case-sensitive: 'Pay' is refused here, while 'pay' in the next row gets as
        // far as the callback check.
        throws("OpPanel.showPanel({channelCode: 'c', tipTime: 'Pay'}, keep)", "invalid tip time");
        throws("OpPanel.showPanel({channelCode: 'c', tipTime: 'pay'}, {})", "no callback");

        // The two spaces in the message are part of the text compared.
        throws("Exposed.add(1)", "params count  not matched");
        throws("Exposed.add(1, {})", "invalid argument 2 of add");
        throws("Exposed.unsupported(1)", "unsupported parameter type uint");
        throws("var c = Exposed.child(); c.vanish(); c.add(1, 2)", "inner object is null");
        throws("var o = {}; o.self = [o]; Dc.collect(o)", "a cyclic object cannot be passed");
        // A chain of 100,000 nested objects without a cycle, so the refusal has to come from a
        // limit on depth and not from the cycle check above.
        throws("var o = {}; for (let i = 0; i < 1e5; ++i) o = {o}; Dc.collect(o)", "the object is nested too deeply");
    }

    void refusals() { checkRow(); }

    // The arguments here are well formed, so that each call gets past its argument checks and the
    // lack of an app is what decides the answer. Skin switching is the exception that still
    // succeeds.
    void withoutApp_data()
    {
        addScriptColumns();
        for (const char *script :
             {"Application.appStartInfo({})", "Application.quit()", "Application.getAppConfig()",
              "Application.transferEvent({eventName: 'e', data: {a: 1}})", "Application.getBizSrc('p')",
              "Application.broadcastEvent({eventName: 'e'})", "Application.addAppEventListener({}, keep)",
              "Application.removeAppEventListener({})", "Container.setMainWndTitle('t')", "Container.switchWebView()",
              "Dc.collect({})", "Account.upgradeVip({})", "Account.showAccountDialgnose('a')",
              "Image.perspectiveCorrection({}, keep)"})
            throws(script, "appRuntimeEnv is null");
        for (const char *script : {"Container.setFixedWidth(1)", "Container.setFixedSize({width: 1, height: 1})",
                                   "Container.setDragRect({width: 1, height: 1})"})
            row(script, failed("get container failed"));
        row("Application.getAppInstanceCount()", "undefined");
        row("Container.switchSkin('light')", "true");
        throws("Container.sendEvent('e')", "app runtime env is null");
        throws("Image.ocrGrabText({appId: 'a', src: 's'})", "appRuntimeEnv empty");
    }

    void withoutApp()
    {
        // Takes away only the link between the page and its app; both keep running. The page's
        // calls then find no environment.
        KFrameworkEnv::instance().unregisterJsApiAppEnvMap(m_app->env());
        checkRow();
        // The link is keyed by the browser's id and must be back before the next row or test. A
        // failed comparison returns from checkRow() only, so this line is still reached.
        KFrameworkEnv::instance().registerJsApiAppEnvMap(m_app->view()->browserId(), m_app->env());
    }

    // With valid arguments, what fails is the plugin that each call needs. The three react
    // differently: two throw their own message, and the account diagnosis quietly returns
    // undefined.
    void withoutSiblings()
    {
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray{"snapwell", "grantwell", "tinselbox"});
        QCOMPARE(js("Image.ocrGrabText({appId: 'a', src: 's'})"), "throws: snapwell load error");
        QCOMPARE(js("OpPanel.showPanel({channelCode: 'c', tipTime: 'pay'}, 0)"), "throws: emtpy app panel mgr");
        QCOMPARE(js("Account.showAccountDialgnose('a')"), "undefined");
        // The test home is shared with the tests that follow, and the panel and diagnosis tests
        // need these plugins enabled.
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray());
    }

    void callsReachTheApp()
    {
        QCOMPARE(js("Application.getBizSrc('p').result.bizSrc"), '"' + m_app->env()->getBizSrc("p") + '"');

        const EventProbe probe(m_app->env(), "Hello");
        js("Application.transferEvent({eventName: 'Hello', data: {n: 1}})");
        QCOMPARE(probe.payloads, QList<QVariantMap>({{{"n", 1}}}));

        // The spy has to exist before the script runs, since it records only signals emitted after
        // its creation.
        QSignalSpy sent(m_app->env(), &KAppRuntimeEnv::sendContainerEvent);
        js("Container.sendEvent('Hide')");
        QCOMPARE(sent.value(0), QVariantList{"Hide"});

        js("Dc.collect({event: 'clicked', params: {count: 3}})");
        QCOMPARE(TestHome::current().telemetry("clicked", "count"), QStringList{"3"});

        js("Container.setMainWndTitle('Renamed')");
        const auto labels = m_app->window()->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *label) { return label->text() == "Renamed"; }));
        QCOMPARE(js("Container.setFixedSize({width: 500, height: 400})"), Succeeded);
        // The window may be larger than the page area that was set, so later widths are compared
        // with this measured size and not with dp(500) itself.
        const QSize size = m_app->window()->minimumSize();
        QCOMPARE(m_app->window()->maximumSize(), size);
        QCOMPARE(js("Container.setFixedWidth(560)"), Succeeded);
        // From 500 to 560 the window grows by dp(60), which is 90 pixels at the scale of 1.5.
        QCOMPARE(m_app->window()->minimumWidth(), size.width() + dp(60));
        QCOMPARE(js("Container.setFixedWidth(560, false)"), Succeeded);
        // With false the width is taken as raw pixels: the scaled 750 is taken off the measured
        // width and 560 is added, leaving whatever surrounds the page unchanged.
        QCOMPARE(m_app->window()->minimumWidth(), size.width() - dp(500) + 560);
    }

    void instancesOfOneAppAreCounted()
    {
        {
            // The host process has one framework window at a time, so the second instance has none.
            AppFrameWork::AppStartInfo info;
            // Only environments with the same app id count, so this one raises the number to 2 and
            // the one with empty start information does not. Leaving the block destroys both.
            info.appId = "scripted";
            const KAppRuntimeEnv second(nullptr, nullptr, info);
            const KAppRuntimeEnv other(nullptr, nullptr, {});
            QCOMPARE(js("Application.getAppInstanceCount().result"), "2");
        }
        QCOMPARE(js("Application.getAppInstanceCount().result"), "1");
    }

    void appEventListeners()
    {
        // Taking the entries out in the same script works only because a broadcast calls its
        // listeners before it returns. It also leaves the array empty for the next broadcast.
        const QString broadcast = "Application.broadcastEvent({eventName: 'twice', data: 'x'}); kept.splice(0)";
        js("Application.addAppEventListener({eventName: 'twice'}, keep);"
           "Application.addAppEventListener({eventName: 'twice'}, () => keep('second'))");
        // Each registration is an entry of the root, and each entry reaches every listener of the page.
        QCOMPARE(js(broadcast + ".map((text, i) => i % 2 ? text : JSON.parse(text))"),
                 R"([{"callstatus":"ok","result":"x"},"second",{"callstatus":"ok","result":"x"},"second"])");

        // Without a callback, removal drops every listener of the event. The single 'third'
        // afterwards shows that no earlier registration is left to repeat the call.
        js("Application.removeAppEventListener({eventName: 'twice'})");
        QCOMPARE(js(broadcast), "[]");
        js("Application.addAppEventListener({eventName: 'twice'}, () => keep('third'))");
        QCOMPARE(js(broadcast), R"(["third"])");

        // A dispatch from the host side reaches the page later, unlike the broadcast above, so the
        // result is polled for.
        m_app->env()->api()->dispatchEvent("twice", "", m_app->view()->browserId());
        QTRY_COMPARE(js("kept"), R"(["third"])");
        js("Application.removeAppEventListener({eventName: 'twice'})");
    }

    void objectEvents()
    {
        // A second page with the same parameters, needed to tell an event kept within one page
        // from one sent to all.
        KCefViewWidget other;
        other.init(m_app->view()->params());
        QVERIFY(waitForWebPage(&other));
        evaluate(&other, "Container.addEventListener('e', keep)");

        js("Container.addEventListener('e', keep); Container.addEventListener('e', keep)");
        // `keep` was added twice but the event is listed once, and the dispatch below calls it
        // once. Listeners belong to one object, so Application lists none.
        QCOMPARE(js("[Container.getAllEventInfo(), Application.getAllEventInfo()]"), R"([["e"],[]])");
        // With true the event stays in this page. The other page's array, checked after the next
        // dispatch, holds only "all", so it never received this one.
        QCOMPARE(js("Container.dispatchEvent('e', true, 1, [2]); kept.splice(0)"), "[1,[2]]");
        QCOMPARE(js("Container.dispatchEvent('e', false, 'all'); kept.splice(0)"), R"(["all"])");
        QTRY_COMPARE(evaluate(&other, "kept"), R"(["all"])");

        // Removing by callback takes away only that function and leaves the other listener in
        // place; removal without a callback, further down, clears the event.
        js("Container.addEventListener('e', () => keep('left')); Container.removeEventListener('e', keep)");
        QCOMPARE(js("Container.dispatchEvent('e', true, 1); kept.splice(0)"), R"(["left"])");
        QCOMPARE(js("Container.removeEventListener('e'); Container.dispatchEvent('e'); kept"), "[]");
    }

    void showPanelAnswersLater()
    {
        // The call returns its own success at once, and `keep` has not run by then. The reply
        // follows once the script has ended.
        QCOMPARE(js("[OpPanel.showPanel({channelCode: 'none', tipTime: 'default'}, keep).code, kept.length]"),
                 "[true,0]");
        QTRY_COMPARE(js("kept"), R"([{"code":true,"errormsg":"","result":{"channelCode":"none","result":0}}])");
    }

    void showPanelPassesItsOptions()
    {
        // The title mixes two sources: {funcName} is filled from the option of that name and {who}
        // from textReplaceMap, giving "Scans for you".
        TestHome::current().writeJson("corvix.json", {{"offer", QJsonObject{{"title", "{funcName} for {who}"}}}});
        js("OpPanel.showPanel({channelCode: 'offer', tipTime: 'pay', modal: 0, funcName: 'Scans',"
           "                   textReplaceMap: {who: 'you'}}, reply => keep(reply.result))");
        QWidget *panel = nullptr;
        QTRY_VERIFY((panel = otherWindow(m_app->window())));
        QVERIFY(!panel->isModal());
        QCOMPARE(panel->windowTitle(), "Scans for you");
        panel->close();
        // Closing a panel that was shown answers with result 1, against 0 for the channel 'none'
        // in the test above.
        QTRY_COMPARE(js("kept"), R"([{"channelCode":"offer","result":1}])");
    }

    void diagnosisOpensOverTheApp()
    {
        js("Account.showAccountDialgnose('another')");
        QWidget *wizard = nullptr;
        QTRY_VERIFY((wizard = otherWindow(m_app->window())));
        QCOMPARE(wizard->parentWidget(), m_app->window());
        wizard->close();
    }

    void upgradeVipOpensThePayPage()
    {
        LocalServices services;
        TestHome::current().setConfigValue("domains", services.domains());
        TestHome::current().writeJson("accounts.json",
                                      {{"current", "42"}, {"users", QJsonArray{QJsonObject{{"id", "42"}}}}});
        // Makes the account store read the file just written, so that user 42 is the current
        // account when the page asks for the upgrade.
        KLocalAccountStore::instance()->reload();
        m_app->start("Account.upgradeVip({position: 'here', payconfig: 'offer', other: 'dropped'})");
        // Gives the target of the request that carries this test's position, or an empty string
        // until it arrives. An empty string contains nothing, so the wait below simply goes on.
        const auto payTarget = [&] {
            for (const LocalServices::Request &request : services.requests()) {
                if (request.query("position") == "here")
                    return request.target;
            }
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(payTarget().contains("payconfig=offer"), Patience);
        QVERIFY(!payTarget().contains("dropped"));
        otherWindow(m_app->window())->close();
        // The local services end with this function, so the setting must not keep pointing at
        // them.
        TestHome::current().setConfigValue("domains", QJsonObject());
    }

    void switchSkinIgnoresTheAppsPermission()
    {
        const KVeySkin *skin = KFrameworkEnv::instance().getSkin();
        // Choosing the skin already in use counts as success. An unknown name gives false and
        // leaves 'dark' in place.
        QCOMPARE(
            js("[Container.switchSkin('dark'), Container.switchSkin('dark'), Container.switchSkin('no such skin')]"),
            "[true,true,false]");
        QCOMPARE(skin->currentSkinName(), "dark");
        // Restarts the app with the permission withdrawn. The skin belongs to the process and not
        // to the app, so the pointer taken above stays usable.
        launch({{"switchskin", false}});
        QVERIFY(!m_app->env()->canSwitchSkin());
        QCOMPARE(js("Container.switchSkin('light')"), "true");
        QCOMPARE(skin->currentSkinName(), "light");
    }

    void aContainerObjectOutlivesItsWindow()
    {
        KCefViewWidget other;
        other.init(m_app->view()->params());
        QVERIFY(waitForWebPage(&other));
        // Ties the second page to the same app, so that its Container acts on the window of m_app
        // although the page lives outside it.
        KFrameworkEnv::instance().registerJsApiAppEnvMap(other.browserId(), m_app->env());
        QCOMPARE(evaluate(&other, "window.held = Container; held.setFixedWidth(400)"), Succeeded);

        // Quitting takes this page away, so the script is started without waiting for an answer
        // from it.
        m_app->start("Application.quit()");
        QTRY_VERIFY(!m_app->env());
        // The stored object is used because reading Container anew would give a different one. The
        // same call that succeeded before must now report the lost window.
        QCOMPARE(evaluate(&other, "held.setFixedWidth(400)"), failed("get container failed"));
    }

    void anAppWithoutPackageHasNoConfigAndNoPageRoot()
    {
        KCefViewWidget view;
        KWebviewParams params;
        params.id = "scripted";
        params.url = QUrl::fromLocalFile(ScriptApp::package("scripted").folder() + "/index.html").toString();
        view.init(params);
        QVERIFY(waitForWebPage(&view));
        // Unlike in withoutApp(), the page does have an environment here, but one without package,
        // page root or window. Each call therefore names the part it misses.
        KAppRuntimeEnv bare(nullptr, nullptr, {});
        KFrameworkEnv::instance().registerJsApiAppEnvMap(view.browserId(), &bare);
        QCOMPARE(evaluate(&view, "Application.getAppConfig()"), "throws: appConfig is empty");
        QCOMPARE(evaluate(&view, "Application.broadcastEvent({eventName: 'e'})"), "throws: veyapi is null");
        QCOMPARE(evaluate(&view, "Account.showAccountDialgnose('a')"), "throws: AppContianer is null");
        QCOMPARE(evaluate(&view, "Image.ocrGrabText({appId: 'a', src: 's'})"), "throws: container empty");
    }
};

// The variable must be set before runAsHost(), since Qt reads it while the application starts. 144
// against the usual 96 dots per inch gives the scale of 1.5.
int main(int argc, char **argv)
{
    // At a scale of 1 a page's lengths would look the same, scaled or not.
    qputenv("QT_FONT_DPI", "144");
    return runAsHost<TestScriptObjects>(argc, argv);
}

#include "tst_scriptobjects.moc"
