#include "../openplatform/openplatform.h"
#include "opensdk/chooser/kapppkgchoosedlg.h"
#include "opensdk/chooser/vavarezoappinfoitemfortestenv.h"
#include "support/mouse.h"
#include "support/pagedriver.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikauthmanager.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/web/kwebpage.h"
#include "vorn/config/pluginconfig.h"
#include "window/pages/kwebnetworkerrpage.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QTcpServer>

namespace {

constexpr char NotificationPath[] = "/vipapi/vip-cgi/cellara-adapter/client/project-info";

using Action = std::function<void(const RunningApp &app, LocalServices &services)>;
/// Readies the installed package and the home before the app starts, and gives the package folder to start. The app's
/// page may then never load, so the test does not wait for it: a scene's action that needs it waits itself.
using Preparation = QString (*)(const QString &packageFolder, LocalServices &services);

/// Something that is going on in an app when the trouble comes.
struct Scene
{
    const char *name;
    const char *sample;
    Action begin;
    const char *dialog = nullptr;  ///< the class of the window that is open by then
    const char *request = nullptr; ///< the path of the request that is unanswered by then
    Preparation prepare = nullptr;
};

Action publish(const char *event, const QVariantMap &payload = {})
{
    return [=](const RunningApp &app, LocalServices &) { app.env()->transferEvent(event, payload); };
}

Action chooseFromMenu(const char *entry)
{
    return publish(AppEvent::ContainerEvent, {{"event", entry}});
}

Action runInPage(const QString &script)
{
    return [=](const RunningApp &app, LocalServices &) { PageDriver(app).page()->evaluate(script); };
}

Action callFromPage(const QString &method)
{
    return [=](const RunningApp &app, LocalServices &) { PageDriver(app).send(method); };
}

/// Waits until the app's page has loaded, and lets a plain root's page call in. An open app's root has no "init".
bool waitUntilReady(const PageDriver &page)
{
    if (!page.waitUntilLoaded())
        return false;
    if (page.evaluate("'velto' in window").toBool())
        page.init();
    return true;
}

Action signedOut(const Action &action)
{
    return [=](const RunningApp &app, LocalServices &services) {
        signIn({});
        action(app, services);
    };
}

void announce(const RunningApp &, LocalServices &services)
{
    services.release(NotificationPath);
}

void justWait(const RunningApp &, LocalServices &) {}

void manageAuthorisations(const RunningApp &app, LocalServices &)
{
    app.env()->authManager()->showAuthManager(nullptr);
}

/// The consent dialog asks the user to accept the app's documents as well, whose addresses it fetches as it opens.
QString withAgreement(const QString &packageFolder, LocalServices &)
{
    TestHome::current().addKeys(packageFolder + "/meta.json",
                                {{"openPlatform", QJsonObject{{"showPrivacyPolicyAndTermsOfService", true}}}});
    return packageFolder;
}

void askOnceLoaded(const RunningApp &app, LocalServices &services)
{
    QVERIFY(waitUntilReady(PageDriver(app)));
    callFromPage("sample.profile.getUserInfo")(app, services);
}

/// Asks for a scope while the grants are on their way, which the call waits for (two seconds at most), so that it is
/// their answer that opens the consent dialog, from within the report of the download.
void askBeforeTheGrantsArrive(const RunningApp &app, LocalServices &services)
{
    callFromPage("sample.profile.getUserInfo")(app, services);
    services.release("/app/empower");
}

/// Turns a grant off in the authorisations manager, which asks first. The grant arrives with a new sign-in.
void withdrawGrant(const RunningApp &app, LocalServices &services)
{
    services.answer("/app/empower", R"({"status": 0, "power": ["scope.userInfo"]})");
    signIn({});
    signIn("42");
    manageAuthorisations(app, services);
    QCheckBox *grant = nullptr;
    const auto listed = [&grant] {
        QDialog *dialog = visibleDialog("KAuthManagerDlg");
        grant = dialog ? dialog->findChild<QCheckBox *>() : nullptr;
        return grant && grant->isVisible();
    };
    QVERIFY(waitUntil(listed));
    grant->click();
}

/// Nothing in the product opens the chooser, so it is opened as a caller would: over the app, deleted when closed.
void choosePackage(const RunningApp &app, LocalServices &)
{
    auto *chooser = new KAppPkgChooseDlg(app.window(), "demo");
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->show();
}

/// Picks the services' entry 2.0.0, which needs a newer script SDK: the chooser refuses it in a box of its own.
void chooseUnrunnablePackage(const RunningApp &app, LocalServices &services)
{
    choosePackage(app, services);
    QWidget *row = nullptr;
    const auto listed = [&app, &row] {
        for (auto *candidate : app.window()->findChildren<VAvarezoAppInfoItemForTestEnv *>()) {
            if (labelWith(candidate, "App Version: 2.0.0"))
                row = candidate;
        }
        return row;
    };
    QVERIFY(waitUntil(listed));
    QVERIFY(Mouse::click(row));
}

/// The deployment lacks the web engine, so a web app asks at its start whether to load it again.
QString withoutEngine(const QString &packageFolder, LocalServices &)
{
    TestHome::current().setConfigValue("disabledPlugins", QJsonArray{"webengine"});
    return packageFolder;
}

/// A photo tool whose page cannot load: its error page offers to start over, in a box, before the page is reloaded.
QString asBrokenPhotoTool(const QString &packageFolder, LocalServices &)
{
    const TestHome &home = TestHome::current();
    const QString folder = QFileInfo(packageFolder).dir().filePath("lensocr");
    QDir().rename(packageFolder, folder);
    home.addKeys(folder + "/app.json", {{"id", "lensocr"}});
    // A port that was free a moment ago refuses connections.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    home.addKeys(folder + "/meta.json",
                 {{"weburl", QString("http://photo.maker.localhost:%1/").arg(server.serverPort())}});
    home.setConfigValue("webDomains", QJsonArray{".maker.localhost"});
    home.setSwitch("PhotoWebNetworkRetry", true);
    return folder;
}

void reloadErrorPage(const RunningApp &app, LocalServices &)
{
    KWebNetworkErrPage *errorPage = nullptr;
    QVERIFY(waitUntil([&] { return (errorPage = app.find<KWebNetworkErrPage>()) && errorPage->isVisible(); }));
    QVERIFY(Mouse::click(errorPage->findChild<KLiteButton *>()));
}

/// The toolbox's own feedback dialog, which the suite's takes the place of unless it is switched off.
void toolboxFeedback(const RunningApp &app, LocalServices &services)
{
    TestHome::current().setSwitch("FeedbackDlgMgr", false);
    chooseFromMenu(AppEvent::FeedBackClicked)(app, services);
}

void switchAccount(const RunningApp &app, LocalServices &)
{
    app.env()->getAccount()->callAccountServiceWithSource();
}

class PartnerCaller : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void onAnswer(int, const QString &) {}
};

void askPartner(const RunningApp &app, LocalServices &)
{
    app.env()->getAccount()->requestPartnerUsable("partner", {}, {}, new PartnerCaller(app.env()), "onAnswer");
}

void upload(const RunningApp &app, LocalServices &services)
{
    const QString file = TestHome::current().write("upload.txt", "contents");
    PageDriver(app).send("httpPutFile", {{"url", services.url("/upload")}, {"fileName", file}});
}

const Action ShowPanel = runInPage("OpPanel.showPanel(offer, () => {})");

const Scene Scenes[] = {
    // First: once loaded, the engine stays for the rest of the run.
    {"missing engine", "sample-web", justWait, "KCefLoadingProgressDlg", nullptr, withoutEngine},
    {"about", "sample-web", chooseFromMenu(AppEvent::AboutClicked), "KAppAboutDlg"},
    {"declaration", "sample-web", chooseFromMenu(AppEvent::DeclareClicked), "KAppDeclarationDlg"},
    {"QR code", "sample-web", chooseFromMenu(AppEvent::CustomerServiceClicked), "KAppQRCodeBox"},
    {"feedback", "sample-web", chooseFromMenu(AppEvent::FeedBackClicked), "KAccountWebDialog"},
    {"toolbox feedback", "sample-web", toolboxFeedback, "KAccountWebDialog"},
    {"retail details", "sample-web", publish(AppEvent::RetailOpenDetail), "KLiteContentDlg"},
    {"photo tool's reload", "sample-engine", reloadErrorPage, "QMessageBox", nullptr, asBrokenPhotoTool},
    {"file chooser", "sample-web", callFromPage("builtin.application.open"), "QFileDialog"},
    {"page's question", "sample-web", runInPage("confirm('Sure?')"), "QMessageBox"},
    {"pay", "sample-web", callFromPage("builtin.account.upgradeVip"), "KAccountWebDialog"},
    {"loading pay page", "sample-web", callFromPage("builtin.account.upgradeVip"), "KAccountWebDialog", "/pay"},
    {"sign-in", "sample-web", signedOut(callFromPage("builtin.account.login")), "KSignInDialog"},
    {"account switch", "sample-web", switchAccount, "KSignInDialog"},
    {"notification", "sample-web", announce, "KNotifyWindow"},
    {"consent", "sample-open", callFromPage("sample.profile.getUserInfo"), "KAuthConfirmDlg"},
    {"consent on the grants' answer", "sample-open", askBeforeTheGrantsArrive, "KAuthConfirmDlg", "/app/empower"},
    {"consent's documents", "sample-open", askOnceLoaded, "KAuthConfirmDlg", "/api/app/auth/protocol", withAgreement},
    {"authorisations", "sample-open", manageAuthorisations, "KAuthManagerDlg"},
    {"withdrawal", "sample-open", withdrawGrant, "KLiteConfirmDlg"},
    {"package chooser", "sample-open", choosePackage, "KAppPkgChooseDlg", "/app/packages"},
    {"refused package", "sample-open", chooseUnrunnablePackage, "KLiteConfirmDlg"},
    {"operation panel", "sample-engine", ShowPanel, "KLiteContentDlg"},
    {"screen grab", "sample-engine", runInPage("Image.ocrGrabText({appId: 'a', src: 's'})"), "KGrabOverlay"},
    {"account diagnosis", "sample-engine", runInPage("Account.showAccountDialgnose('a')"), "KLiteContentDlg"},
    {"pinned notice", "sample-tab", publish(AppEvent::CreateQuickAccess), "KHalyonPromptDialog"},
    {"sign in to pin", "sample-tab", signedOut(publish(AppEvent::CreateQuickAccess)), "KHalyonWhetherLogInDialog"},
    {"shortcut offer", "sample-tab", publish(AppEvent::QueryClose), "KHalyonWhetherAddDialog"},
    {"notification request", "sample-web", justWait, nullptr, NotificationPath},
    {"partner request", "sample-web", askPartner, nullptr, "/partner/invoke/usable"},
    {"upload", "sample-web", upload, nullptr, "/upload"},
    {"grants request", "sample-open", callFromPage("sample.profile.getUserInfo"), nullptr, "/app/empower"},
    {"panel request", "sample-engine", ShowPanel, nullptr, "/corvix/config"},
};

QWidget *otherWindow(const RunningApp &app, const char *className = "QWidget")
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != app.window() && window->inherits(className))
            return window;
    }
    return nullptr;
}

} // namespace

/// Ends the app, signs out or kills the renderer at the worst moment. The sanitizers see what does not crash outright.
class TestSturdy : public QObject
{
    Q_OBJECT

public:
    enum Trouble { Quit, Destroy, SignOut, KillRenderer };
    Q_ENUM(Trouble)

private slots:
    void troubleInTheMiddleOfThings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Trouble>("trouble");
        for (int index = 0; index < int(std::size(Scenes)); ++index) {
            for (const Trouble trouble : {Quit, Destroy, SignOut, KillRenderer})
                QTest::addRow("%s, %s", Scenes[index].name, QMetaEnum::fromType<Trouble>().key(trouble))
                    << index << trouble;
        }
    }

    void troubleInTheMiddleOfThings()
    {
        QFETCH(int, index);
        QFETCH(Trouble, trouble);
        const Scene &scene = Scenes[index];
        const bool endsApp = trouble == Quit || trouble == Destroy;

        const TestHome home;
        m_services.restore();
        home.setSwitch("FeedbackDlgMgr", true);
        prepareNotification();
        if (scene.request)
            m_services.hold(scene.request);
        QString folder = install(scene.sample);
        if (scene.prepare)
            folder = scene.prepare(folder, m_services);
        const bool engineMissing = vorn::pluginconfig::isDisabled("webengine");
        if (engineMissing && trouble == KillRenderer)
            QSKIP("Without the web engine no renderer runs");
        const RunningApp app(folder);
        const PageDriver page(app);
        if (!scene.prepare) {
            QVERIFY(waitUntilReady(page));
        } else if (!engineMissing) {
            // Its document may never come, but the page is there by now.
            QVERIFY(waitUntil([&page] { return page.page(); }));
        }
        const PageDriver ownPage(page.page());
        bool rendererEnded = false;

        // A modal dialog runs an event loop of its own, so the steps are taken from a timer.
        enum { Starting, Disturbed, Answered, Over } step = Starting;
        QTimer stepper;
        if (ownPage.page())
            connect(ownPage.page(), &KWebPage::rendererTerminated, &stepper, [&] { rendererEnded = true; });
        connect(&stepper, &QTimer::timeout, this, [&] {
            if (step == Starting && isUnderWay(scene, app)) {
                step = Disturbed;
                disturb(app, ownPage, trouble);
            } else if (step == Disturbed && !(endsApp && app.window())) {
                step = Answered;
                if (scene.request)
                    m_services.release(scene.request);
            } else if (step >= Answered) {
                if (QWidget *dialog = otherWindow(app))
                    dialog->close();
                else
                    step = Over;
            }
        });
        stepper.start(10);
        scene.begin(app, m_services);
        QVERIFY2(waitUntil([&] { return step == Over; }), qPrintable(QString("stuck at step %1").arg(step)));

        // Closing the dialog may have closed the app as well, as it does for a user.
        if (trouble == KillRenderer)
            QVERIFY(waitUntil([&] { return rendererEnded || !app.window(); }));
        if (trouble == SignOut && (!scene.prepare || ownPage.page()))
            QVERIFY(ownPage.waitFor("true") || !app.window());
        if (app.window())
            app.env()->notifyAppQuit();
        QVERIFY(waitUntil([&] { return !app.env(); }));
    }

private:
    /// Installs a sample, with the menu entries that the scenes need.
    static QString install(const QString &sample)
    {
        const TestHome &home = TestHome::current();
        const QString folder = home.install(TestPaths::sample(sample));
        // With the feedback keys, feedback goes to the toolbox's dialog when the suite's own is switched off.
        home.addKeys(folder + "/meta.json",
                     {{"customServiceType", "qrcode"}, {"feedback_from", "sturdy"}, {"feedback_urlId", "page"}});
        return folder;
    }

    /// Every app asks for it as it starts, and is left waiting.
    void prepareNotification()
    {
        const QJsonObject message{
            {"targetAppIds", QJsonArray{"sample-web"}}, {"type", 1}, {"title", "Notice"}, {"endTime", 9e9}};
        TestHome::current().setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        m_services.answer(NotificationPath, R"({"data": {"content": [{"modules": [{"value": {"msgList": [)"
                                                + QJsonDocument(message).toJson() + "]}}]}]}}");
        m_services.hold(NotificationPath);
    }

    bool isUnderWay(const Scene &scene, const RunningApp &app)
    {
        return (!scene.dialog || otherWindow(app, scene.dialog))
               && (!scene.request || !m_services.requests(scene.request).isEmpty());
    }

    static void disturb(const RunningApp &app, const PageDriver &page, Trouble trouble)
    {
        switch (trouble) {
        case Quit:
            return app.env()->notifyAppQuit();
        case Destroy:
            return delete app.window();
        case SignOut:
            return signIn({});
        case KillRenderer:
            QVERIFY(page.killRenderer());
        }
    }

    OpenPlatform m_services;
};

QUORVANE_TEST_MAIN(TestSturdy)
#include "tst_sturdy.moc"
