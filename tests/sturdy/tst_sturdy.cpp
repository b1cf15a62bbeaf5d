#include "../openplatform/openplatform.h"
#include "support/pagedriver.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikauthmanager.h"
#include "tuzlite/web/kwebpage.h"
#include "vorn/settings.h"

#include <QJsonArray>

namespace {

const QString NotificationPath = "/vipapi/vip-cgi/cellara-adapter/client/project-info";

/// Something that is going on in an app when the trouble comes.
struct Scene
{
    const char *name;
    const char *sample;
    std::function<void(KAppRuntimeEnv *env, LocalServices &services)> begin;
    bool opensWindow = true;
};

auto chooseFromMenu(const char *entry)
{
    return [entry](KAppRuntimeEnv *env, LocalServices &) { env->transferEvent("ContainerEvent", {{"event", entry}}); };
}

auto publish(const char *event, const QVariantMap &payload = {})
{
    return [=](KAppRuntimeEnv *env, LocalServices &) { env->transferEvent(event, payload); };
}

auto runInPage(const QString &script)
{
    return [=](KAppRuntimeEnv *env, LocalServices &) { PageDriver(env->containerWidget()).page()->evaluate(script); };
}

auto callFromPage(const QString &method)
{
    return runInPage(QString("velto.fromJSAsynCall(JSON.stringify({method: '%1', callback: 'never'}))").arg(method));
}

const QVector<Scene> Scenes = {
    {"about", "sample-web", chooseFromMenu("AboutClicked")},
    {"declaration", "sample-web", chooseFromMenu("DeclareClicked")},
    {"customer service", "sample-web", chooseFromMenu("CustomerServiceClicked")},
    {"feedback", "sample-web", chooseFromMenu("FeedBackClicked")},
    {"file chooser", "sample-web", callFromPage("builtin.application.open")},
    {"pay", "sample-web", callFromPage("builtin.account.upgradeVip")},
    {"sign-in", "sample-web",
     [](KAppRuntimeEnv *env, LocalServices &) { env->getAccount()->callAccountServiceWithSource(); }},
    {"notification", "sample-web",
     [](KAppRuntimeEnv *, LocalServices &services) { services.release(NotificationPath); }},
    {"consent", "sample-open", callFromPage("sample.profile.getUserInfo")},
    {"authorisations", "sample-open",
     [](KAppRuntimeEnv *env, LocalServices &) { env->authManager()->showAuthManager(nullptr); }},
    {"operation panel", "sample-engine",
     runInPage("AppFrameWork.OpPanel.showPanel({channelCode: 'demo_offer', tipTime: 'default'}, () => {})")},
    {"screen grab", "sample-engine", runInPage("AppFrameWork.Image.ocrGrabText({appId: 'a', src: 's'})")},
    {"quick access", "sample-tab", publish("AppFramework_Create_QuickAccess")},
    {"requests", "sample-open",
     [](KAppRuntimeEnv *env, LocalServices &services) {
         for (const char *path : {"/corvix/config", "/partner/invoke/usable"})
             services.hold(path);
         env->requestCorvix(true);
         env->getAccount()->requestPartnerUsable("partner", {}, {}, env, "never");
     },
     false},
};

QWidget *otherWindow(const QWidget *appWindow)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != appWindow)
            return window;
    }
    return nullptr;
}

} // namespace

class SturdyTest : public QObject
{
    Q_OBJECT

private slots:
    void troubleInTheMiddleOfThings_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("trouble");
        for (int scene = 0; scene < Scenes.size(); ++scene) {
            for (const char *trouble : {"close", "sign-out", "renderer"})
                QTest::addRow("%s, %s", Scenes[scene].name, trouble) << scene << trouble;
        }
    }

    void troubleInTheMiddleOfThings()
    {
        QFETCH(int, scene);
        QFETCH(QString, trouble);
        const Scene &current = Scenes[scene];
        const RunningApp app(prepare(current));
        const PageDriver page(app);
        QVERIFY(page.waitUntilLoaded());
        page.init();
        const PageDriver appPage(page.page());

        // A modal dialog runs an event loop of its own, so the steps are taken from a timer.
        enum { Waiting, Disturbed, Over } step = Waiting;
        bool tookEffect = false;
        QTimer stepper;
        connect(&stepper, &QTimer::timeout, this, [&] {
            QWidget *dialog = otherWindow(app.window());
            if (step == Waiting && (dialog || !current.opensWindow)) {
                tookEffect = disturb(app, appPage, trouble);
                step = Disturbed;
            } else if (step == Disturbed && (trouble != "close" || !app.window())) {
                if (dialog)
                    dialog->close();
                else
                    step = Over;
            }
        });
        stepper.start(10);
        current.begin(app.env(), m_services);
        QVERIFY(waitUntil([&] { return step == Over; }));
        QVERIFY(tookEffect);

        m_services.reset();
        QCOMPARE(!app.window(), trouble == "close");
        if (app.window())
            app.env()->notifyAppQuit();
        QVERIFY(waitUntil([&] { return !app.env(); }));
    }

    void killedWriterLosesNoStoredValue()
    {
        const TestHome home;
        TestPackage("writer").web(R"html(<script>
            let count = 0;
            function next() {
                const call = {method: "builtin.utility.setRegValue", params: {key: "count", value: `${++count}`}, callback: "next"};
                velto.fromJSAsynCall(JSON.stringify(call));
            }
            velto.fromJSAsynCall(JSON.stringify({method: "init", callback: "next"}));
        </script>)html");
        vorn::KPluginsSettings("other").setValue("kept", "value");

        for (int round = 1; round <= 5; ++round) {
            vorn::KPluginsSettings("writer").remove("count");
            {
                const LauncherProcess writer({"open", "writer"});
                QVERIFY(waitUntil([&] { return vorn::KPluginsSettings("writer").value("count").toInt() > 3 * round; }));
            }
            QVERIFY(vorn::KPluginsSettings("writer").value("count").toInt() > 3 * round);
            QCOMPARE(vorn::KPluginsSettings("other").value("kept").toString(), "value");
        }

        // What a writer leaves when it is killed between making its lock and signing it. Dated ahead, it never expires.
        QFile lock(home.write("plugins.ini.lock", ""));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        lock.setFileTime(QDateTime::currentDateTime().addSecs(20), QFileDevice::FileModificationTime);
        vorn::KPluginsSettings("other").setValue("kept", "later");
        QVERIFY(QDateTime::currentDateTime() < lock.fileTime(QFileDevice::FileModificationTime));
        QVERIFY(home.read("plugins.ini").contains("kept=later"));
    }

private:
    /// Installs the scene's sample, with all that the scenes need of it.
    QString prepare(const Scene &scene)
    {
        const TestHome &home = TestHome::current();
        m_services.restore();
        home.setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        const QJsonObject message{
            {"targetAppIds", QJsonArray{scene.sample}}, {"type", 1}, {"title", "Notice"}, {"endTime", 9e9}};
        m_services.answer(NotificationPath, R"({"data": {"content": [{"modules": [{"value": {"msgList": [)"
                                                + QJsonDocument(message).toJson() + "]}}]}]}}");
        if (qstrcmp(scene.name, "notification") == 0)
            m_services.hold(NotificationPath);
        else
            m_services.answer(NotificationPath, "{}");

        const QString folder = home.install(TestPaths::sample(scene.sample));
        QJsonObject meta = QJsonDocument::fromJson(home.read(folder + "/meta.json")).object();
        meta.insert("customServiceType", "qrcode");
        home.writeJson(folder + "/meta.json", meta);
        return folder;
    }

    static bool disturb(const RunningApp &app, const PageDriver &page, const QString &trouble)
    {
        if (trouble == "renderer")
            return page.killRenderer();
        if (trouble == "close")
            app.env()->notifyAppQuit();
        else
            signIn({});
        return true;
    }

    OpenPlatform m_services;
};

QUORVANE_TEST_MAIN(SturdyTest)
#include "tst_sturdy.moc"
