// A web app in its window: the three pages, failures, cookies, addresses, and the sample from the launcher.

#include "account/accountlayer.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "jsapi/kveyjsapi.h"
#include "support/eventprobe.h"
#include "support/launcherprocess.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/runningapp.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "support/testpaths.h"
#include "support/waituntil.h"
#include "support/whenshown.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/web/kcefloadingprogressdlg.h"
#include "tuzlite/web/kwebpage.h"
#include "tuzlite/web/kxwebviewcontainer.h"
#include "vorn/config/settings.h"
#include "window/pages/kloadingfailedclientwidget.h"
#include "window/pages/kwebnetworkerrpage.h"
#include "window/web/kwebclientwidget.h"

#include <QFileDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

#include <sys/stat.h>

using namespace appframework;

namespace {

// The widget is looked up once and only its page type is polled. A client that does not exist yet
// therefore gives false at once, and the one found has to outlive the wait.
bool reachesPage(const RunningApp &app, PageType type)
{
    const auto *client = app.find<KWebClientWidget>();
    return client && waitUntil([&] { return client->currentPageType() == type; });
}

// The error page must already be there, since the lookup is dereferenced directly; callers wait
// for PG_ErrorPane first. A failed QVERIFY returns from this helper only, so the calling test runs
// on with the failure recorded.
void clickRetry(const RunningApp &app)
{
    QVERIFY(Mouse::click(app.find<KWebNetworkErrPage>()->findChild<KLiteButton *>()));
}

// Looks through the memory map of the test process itself, so it can tell nothing of apps started
// through LauncherProcess. It also gives false when the map cannot be opened.
bool isWebEngineMapped()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

} // namespace

// Each test sets up what the local server answers, opens a package or a bare KWebClientWidget, and
// judges the outcome by the page shown, the requests that reached the server, and the telemetry
// and log in the test home. Qt Test runs the slots in the order of their declaration and in one
// process, so state of that process, such as a loaded engine or the chosen skin, carries over from
// one test to the next.
class TestWebClient : public QObject
{
    Q_OBJECT

    LocalServices m_services;
    const TestHome &m_home = TestHome::current();

    // Swaps the loopback address for a host under .maker.localhost, the domain init() lists in
    // webDomains; port and path stay. The plain m_services.url() is outside that domain, which
    // aRefusedAddressEndsOnTheFailurePage relies on.
    QString site(const QString &path) const { return m_services.url(path).replace("127.0.0.1", "app.maker.localhost"); }
    // The address is the /page that init() answers, so a test wanting other content calls answer()
    // again before it opens the app. signsThePageIn adds a second meta() call and relies on weburl
    // surviving it.
    TestPackage remoteApp(const QString &id) { return TestPackage(id).web().meta({{"weburl", site("/page")}}); }

    // Counts the reports in which some field, whatever its key, is exactly this text. init()
    // clears the records, so the number covers the running test alone.
    int successReports() const
    {
        int count = 0;
        for (const TelemetryFields &fields : m_home.telemetry("vas_apprun_monitor"))
            count += fields.values().contains("KWebClientWidget::onLoadFinishedWithDetail");
        return count;
    }

private slots:
    // Qt Test calls this before each test and before each data row, so a changed answer or config
    // does not reach the next one.
    void init()
    {
        m_services.reset();
        m_services.answer("/page", "<p>Page", 200, "text/html");
        m_home.setConfig({{"webDomains", QJsonArray{".maker.localhost"}}, {"serviceSite", "http://maker.localhost"}});
        m_home.clearRecords();
    }

    // These two come first, because the engine stays once it is loaded.
    void nativeAppsLeaveTheEngineAlone()
    {
        const RunningApp app(TestPackage("native").native());
        // The window has to be up before the map is read; otherwise the check could pass merely
        // because the app had not started.
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QVERIFY(!isWebEngineMapped());
    }

    void asksWhenTheEngineIsMissing()
    {
        m_home.setConfigValue("disabledPlugins", QJsonArray{"webengine"});
        // A replaceable function, so that the one timer below can give a different reply in each
        // of the three cases.
        std::function<void(KCefLoadingProgressDlg *)> answer = [](KCefLoadingProgressDlg *dialog) {
            dialog->done(KLiteConfirmDlg::NoRole);
        };
        // Timers also fire inside the nested event loop of a modal dialog, so the question is
        // answered even while the code that asked it is blocked. The cast passes over ticks with
        // no modal widget or with one of another type.
        QTimer user;
        user.callOnTimeout([&] {
            if (auto *dialog = qobject_cast<KCefLoadingProgressDlg *>(QApplication::activeModalWidget()))
                answer(dialog);
        });
        user.start(10);

        KWebClientWidget givenUp(nullptr, {});
        givenUp.show();
        givenUp.setUrl(QUrl(site("/page")));
        // After a refusal the address must not bring up a container. Hiding may follow later,
        // hence the retry on the next line.
        QVERIFY(!givenUp.webContainer());
        QTRY_VERIFY(!givenUp.isVisible());

        // The window can end while the question is open, and takes the widget and the question with it.
        QPointer<QWidget> window = new QWidget;
        window->show();
        // The first tick deletes the window, which clears the QPointer. Should a question still be
        // active on a later tick, the other branch dismisses it, so that it cannot block the rest
        // of the test.
        answer = [&](KCefLoadingProgressDlg *dialog) {
            if (window)
                delete window.data();
            else
                dialog->done(KLiteConfirmDlg::NoRole);
        };
        // As a child of the window the widget is deleted with it, and the QPointer then reads
        // null.
        const QPointer<KWebClientWidget> orphan = new KWebClientWidget(window, {});
        QTRY_VERIFY(!window);
        QVERIFY(!orphan);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // The config is emptied before the dialog is accepted, so the plugin is no longer disabled
        // by the time the answer takes effect.
        answer = [&](KCefLoadingProgressDlg *dialog) {
            m_home.setConfig({});
            dialog->done(KLiteConfirmDlg::YesRole);
        };
        const KWebClientWidget repaired(nullptr, {});
        QTRY_VERIFY(repaired.webContainer());
        QCOMPARE(repaired.webContainer()->getAppID(), "quor_frame");
        // Shows that the probe does find a loaded engine, which gives the negative check in
        // nativeAppsLeaveTheEngineAlone its meaning.
        QVERIFY(isWebEngineMapped());
    }

    void showsThePageOnceItHasLoaded()
    {
        // With the answer held back, the loading pane can be observed for certain; without this
        // the page might be finished before the first check.
        m_services.hold("/page");
        const RunningApp app(TestPackage("shown")
                                 .native("pagemodule")
                                 .app({{"container", "webWindow"}})
                                 .meta({{"weburl", site("/page?token=hidden")}, {"inject", "window.injected = true"}}));
        // The probe and the spy must exist before the page is released, or they would miss what
        // they count.
        const EventProbe loaded(app.env(), "AppFramework_Con_Web_Loaded");
        QSignalSpy pages(app.env()->browserDelegate(), &AppFrameWork::IKBrowserDelegate::webBrowserPageChanged);
        QTRY_COMPARE_WITH_TIMEOUT(m_services.requests("/page").size(), 1, Patience);
        QCOMPARE(app.find<KWebClientWidget>()->currentPageType(), PG_LoadingPane);

        m_services.release("/page");
        QVERIFY(PageDriver(app).waitFor("injected"));
        // Comparing the whole list shows that there was exactly one change, straight to the web
        // pane.
        QCOMPARE(pages, QList<QVariantList>({{int(PG_WebPane)}}));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(successReports(), 1);
        QVERIFY(m_home.read("telemetry.jsonl").contains("BrowserCreated2LoadFinishedWithDetail"));
        // The query of the address carries a token, and the log must record the load without it.
        QVERIFY(m_home.log().contains("isMainFrame 1, httpCode 200") && !m_home.log().contains("token=hidden"));

        // A later failure is the page's own business.
        QSignalSpy loads(app.find<KxWebViewContainer>(), &KxWebViewContainer::loadFinished);
        // Nothing is expected to listen on port 1, so this navigation fails. The load reports
        // false, yet the client stays on the web pane instead of switching to its error page.
        PageDriver(app).page()->evaluate("location = 'http://127.0.0.1:1/'");
        QTRY_COMPARE_WITH_TIMEOUT(loads, QList<QVariantList>({{false}}), Patience);
        QCOMPARE(pages.size(), 1);
    }

    void showsTheServersOwnErrorPage()
    {
        m_services.answer("/page", "<p>Not found", 404, "text/html");
        const RunningApp app(remoteApp("missing"));
        // An answer with status 404 still has a body to show, so it ends on the web pane, but it
        // is not counted as a successful start.
        QVERIFY(reachesPage(app, PG_WebPane));
        QCOMPARE(successReports(), 0);
    }

    void aRefusedAddressEndsOnTheFailurePage()
    {
        const RunningApp app(TestPackage("foreign").web().meta({{"weburl", m_services.url("/page")}}));
        QTRY_VERIFY_WITH_TIMEOUT(app.find<KLoadingFailedClientWidget>(), Patience);
        QVERIFY(!app.find<KWebClientWidget>());
        // The address is turned down before any connection is made: the server has seen no request
        // at all.
        QVERIFY(m_services.requests().isEmpty() && successReports() == 0);
    }

    void recoversFromAnUnreachableAddress()
    {
        // A port that was free a moment ago refuses connections until the test listens on it again.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        server.close();
        // The host lies within the permitted domain, so it is the connection that fails and not
        // the check of the address.
        const RunningApp app(
            TestPackage("down").web().meta({{"weburl", QString("http://a.maker.localhost:%1/").arg(port)}}));
        QVERIFY(reachesPage(app, PG_ErrorPane));
        const TelemetryFields failure{{"appid", "down"},
                                      {"src", QCoreApplication::applicationName()},
                                      {"function", "onLoadFinished"},
                                      {"failreason", "UNKNOWN"}};
        // The whole list is compared, so a second report or an additional field would fail here.
        QCOMPARE(m_home.telemetry("vas_vortal_startfailed"), QList<TelemetryFields>{failure});

        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            // The request is not parsed; any first data gets the reply. HTTP/1.0 without a
            // Content-Length ends the body at the close of the connection, and
            // disconnectFromHost() sends what is still buffered before closing.
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<p>Up");
                socket->disconnectFromHost();
            });
        });
        clickRetry(app);
        QVERIFY(PageDriver(app).init());
    }

    void recoversFromAKilledRenderer()
    {
        const RunningApp app(TestPackage("killed").web());
        const PageDriver page(app);
        QVERIFY(page.init() && page.listen("builtin.event.queryclose") && page.killRenderer());
        QVERIFY(reachesPage(app, PG_ErrorPane));
        QCOMPARE(m_home.telemetry("vas_vortal_startfailed", "failreason"), QStringList{"RENDER_PROCESS_KILLED"});
        // The listener belonged to the page that died with its renderer. If it stayed registered,
        // closing would still count on a page that can no longer answer.
        QVERIFY(!app.env()->api()->isEventListenerAdded("builtin.event.queryclose"));

        clickRetry(app);
        QVERIFY(page.init());
    }

    void signsThePageIn()
    {
        const QJsonArray users{QJsonObject{{"id", "1"}, {"name", "A"}}};
        m_home.writeJson("accounts.json", {{"current", "1"}, {"users", users}});
        // The sign-in is picked up from the file some time after it is written, so it is waited
        // for. The session id is read here because the later checks need it after the sign-out.
        QTRY_VERIFY(isAccountLoggedIn());
        const QString sessionId = getAccountSessionId();
        // A request without the header gives an empty string. last() needs at least one request,
        // so the page must have loaded before this is called.
        const auto lastCookie = [this] { return m_services.requests("/page").last().headers.value("cookie"); };
        {
            const RunningApp app(remoteApp("anonymous"));
            QVERIFY(reachesPage(app, PG_WebPane));
            QCOMPARE(lastCookie(), "");
        }

        const RunningApp app(remoteApp("signedin").meta({{"autoCookies", true}}));
        const PageDriver page(app);
        QVERIFY(page.waitUntilLoaded());
        QCOMPARE(lastCookie(), "velto_sid=" + sessionId);
        // The cookie went out with the request but is not visible to scripts of the page.
        QCOMPARE(page.evaluate("document.cookie"), "");

        // Leaving out "current" signs the user out while the app stays open.
        m_home.writeJson("accounts.json", {{"users", users}});
        const auto cookieOfNextRequest = [&] {
            // The synchronous request returns only once it is answered, so lastCookie() then sees
            // it. The random query keeps a cache from answering, and the braces keep r local,
            // since declaring the same const twice at the top level would throw.
            page.evaluate(
                "{ const r = new XMLHttpRequest; r.open('GET', '/page?' + Math.random(), false); r.send(); }");
            return lastCookie();
        };
        // The macro evaluates its expression anew on each try, so a fresh request is sent until
        // the sign-out has reached the cookie.
        QTRY_COMPARE(cookieOfNextRequest(), "velto_sid=");
        // grep lists the files that contain the session id; empty output means that none below the
        // home does.
        QCOMPARE(runTool("grep", {"-rl", sessionId, m_home.path()}), "");
    }

    void opensLocalAddresses()
    {
        {
            const RunningApp app(TestPackage("served").web().meta({{"useLocalUrl", true}}));
            QVERIFY(PageDriver(app).init());
            QCOMPARE(PageDriver(app).page()->url(), QUrl("personallocal://app/addons/served/index.html"));
        }
        // The setting is stored under the app's id and must be in place before the app opens. The
        // title then shows that the draft was loaded in place of the package's own page.
        vorn::KPluginsSettings("debugged")
            .setValue("DebugUrl", m_home.write("draft/index.html", "<title>Draft</title>"));
        const RunningApp app(TestPackage("debugged").web());
        QVERIFY(PageDriver(app).init());
        QCOMPARE(PageDriver(app).evaluate("document.title"), "Draft");
    }

    void opensLinksInPlace_data()
    {
        QTest::addColumn<bool>("openApp");
        QTest::newRow("plain app") << false;
        QTest::newRow("open app") << true;
    }

    void opensLinksInPlace()
    {
        QFETCH(bool, openApp);
        const RunningApp app(TestPackage("links").web().meta({{"openapp", openApp}}));
        const PageDriver page(app);
        QVERIFY(page.waitUntilLoaded());
        QCOMPARE(page.evaluate("Object.isFrozen(velto)"), openApp);

        QSignalSpy clicks(app.find<KxWebViewContainer>(), &KxWebViewContainer::linkClicked);
        page.page()->evaluate("open('" + site("/page") + "')");
        QVERIFY(clicks.wait(Patience));
        QVERIFY(page.waitFor(openApp ? "location.protocol === 'http:'" : "location.protocol === 'file:'"));
        // The open app follows the link, which makes one request; the plain app stays on its own
        // file and makes none.
        QCOMPARE(m_services.requests("/page").size(), int(openApp));
    }

    void waitsForThePluginManager()
    {
        KPluginManager::getInstance()->reload();
        KWebClientWidget client(nullptr, {});
        QSignalSpy created(&client, &KWebClientWidget::webcontainerCreated);
        QVERIFY(!client.webContainer());
        // Both addresses arrive while there is no container yet. Only the last one counts, so
        // /replaced is never requested, and the container is created once.
        client.setUrl(QUrl(site("/replaced")));
        client.setUrl(QUrl(site("/page")));
        QVERIFY(PageDriver(&client).waitUntilLoaded());
        QCOMPARE(created.size(), 1);
        QVERIFY(m_services.requests("/replaced").isEmpty());
    }

    void twoProcessesOfOneAppRunAtOnce()
    {
        // The script touches localStorage before it fetches, so a request to /ran proves that
        // storage worked in that process. Neither window is closed until both requests are in, so
        // the two processes do overlap.
        m_services.answer("/page", "<script>localStorage.a = 1; fetch('/ran?' + localStorage.a)</script>", 200,
                          "text/html");
        const QString folder = remoteApp("twice").app({{"frmtype", "independent"}}).folder();
        LauncherProcess first({"open", folder});
        LauncherProcess second({"open", folder, "/multi=1"});
        QTRY_COMPARE_WITH_TIMEOUT(m_services.requests("/ran").size(), 2, Patience);
        for (LauncherProcess *process : {&first, &second}) {
            QVERIFY(process->closeWindow());
            QCOMPARE(process->waitForExitCode(), 0);
        }
    }

    // Whatever the skin, the text of a page stands out from what is behind it: a page that says nothing of its colours
    // has black text, and is given the engine's white canvas.
    void keepsEveryPageReadable_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("canvas");
        const QColor white(Qt::white), darkSurface("#202329");
        QTest::newRow("unstyled, dark skin") << "dark"
                                             << "" << white;
        QTest::newRow("unstyled, light skin") << "light"
                                              << "" << white;
        QTest::newRow("light scheme, dark skin") << "dark"
                                                 << ":root { color-scheme: light }" << white;
        // The engine draws a dark canvas of its own for it.
        QTest::newRow("dark scheme, dark skin") << "dark"
                                                << ":root { color-scheme: dark }" << QColor("#121212");
        // Setting only a light text colour, with no background, must not yield the white canvas:
        // the dark surface of the skin is expected behind it.
        QTest::newRow("light text, dark skin") << "dark"
                                               << "body { color: #eeeeee }" << darkSurface;
        QTest::newRow("own colours, dark skin") << "dark"
                                                << "body { background: #102030; color: #eeeeee }" << QColor("#102030");
    }
    void keepsEveryPageReadable()
    {
        QFETCH(QString, skin);
        QFETCH(QString, style);
        QFETCH(QColor, canvas);
        m_services.answer("/page", QString("<style>%1</style><p>Hello").arg(style).toUtf8(), 200, "text/html");
        KSkin *skins = qApp->findChild<KSkin *>();
        QVERIFY(skins->switchSkin(skin, true));
        // Restores the skin even when a check returns early. It is declared before the app, so it
        // runs after the app has been destroyed.
        const auto lightAgain = qScopeGuard([skins] { skins->switchSkin("light", true); });
        const RunningApp app(remoteApp("readable"));
        QVERIFY(reachesPage(app, PG_WebPane));
        const PageDriver page(app);
        QVERIFY(page.waitUntilLoaded());
        // Turns "rgb(238, 238, 238)" into "238,238,238". A colour with an alpha part would give
        // more than three numbers and fail the next check.
        const QStringList channels =
            page.evaluate("getComputedStyle(document.body).color.match(/\\d+/g).join()").toString().split(',');
        QCOMPARE(channels.size(), 3);
        const QColor text(channels[0].toInt(), channels[1].toInt(), channels[2].toInt());

        // What the screen shows below the text, where only the canvas is.
        QWidget *view = app.find<KxWebViewContainer>()->getWebView();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QPoint corner = view->mapToGlobal(QPoint(view->width() / 2, view->height() - 8));
        // Reads one pixel from the screen rather than from the widget, so it includes whatever
        // shows through from behind the page.
        const auto shown = [&] {
            return view->screen()->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0);
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), canvas, Patience);
        // On the 0 to 255 scale of QColor, #eeeeee has lightness 238 and #202329 about 36, some
        // 202 apart. On white the same text would be only 17 apart and fail.
        constexpr int LeastLightnessApart = 120;
        QVERIFY2(qAbs(text.lightness() - canvas.lightness()) >= LeastLightnessApart, qPrintable(text.name()));
    }

    void sampleKeepsUnsavedNotes()
    {
        const QString sample = TestPaths::sample("sample-web");
        {
            const RunningApp app(sample);
            const PageDriver page(app);
            QVERIFY(page.waitUntilLoaded() && page.waitFor("document.documentElement.dataset.skin"));
            // Without this listener the page would not be asked about closing, and queryClose()
            // below would not test its answer.
            QTRY_VERIFY(app.env()->api()->isEventListenerAdded("builtin.event.queryclose"));
            // Assigning value from a script fires no input event, so the handler is called by hand
            // to mark the notes as changed.
            page.evaluate("$('title').value = 'Groceries'; $('title').oninput()");

            // The page holds up the close and asks about the unsaved notes; choosing save there
            // then closes the window without a second request.
            QVERIFY(!app.env()->queryClose({}));
            QVERIFY(page.waitFor("$('unsaved').open"));
            page.page()->evaluate("document.querySelector('[value=save]').click()");
            QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
        }
        const RunningApp again(sample);
        QVERIFY(PageDriver(again).waitFor("$('title').value === 'Groceries'"));
    }

    void sampleSaysWhyAnImportIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The file is (16 << 20) + 1 = 16777217 bytes long, one byte over the limit named in the
        // message.
        QTest::newRow("too large") << "large.txt"
                                   << "the file is larger than 16 MiB";
        // Nothing ever writes to this pipe, so an import that simply opened and read it would hang
        // instead of reporting.
        QTest::newRow("a pipe") << "pipe.txt"
                                << "not a regular file";
    }
    void sampleSaysWhyAnImportIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Sparse, so that it takes no room.
        QVERIFY(QFile(m_home.write("import/large.txt", {})).resize((Q_INT64_C(16) << 20) + 1));
        // Each row prepares both files, and mkfifo() fails on an existing path, so the pipe left
        // by an earlier row is kept.
        const QString pipe = m_home.path("import/pipe.txt");
        if (!QFileInfo::exists(pipe))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe), 0600), 0);

        const RunningApp app(TestPaths::sample("sample-web"));
        const PageDriver page(app);
        QVERIFY(page.waitUntilLoaded() && page.waitFor("document.documentElement.dataset.skin"));
        // The action sent by refuse() needs this listener. Its name is spelt "buildin", unlike the
        // "builtin" of queryclose, and must match exactly.
        QTRY_VERIFY(app.env()->api()->isEventListenerAdded("buildin.event.customaction"));
        QVERIFY(page.waitFor("$('status').textContent === 'All changes saved'"));

        const auto choose = [&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            QVERIFY(dialog);
            dialog->setDirectory(m_home.path("import"));
            dialog->selectFile(name);
            dialog->findChild<QWidget *>("fileNameEdit")->setProperty("text", name);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        };
        const auto refuse = [&] {
            // Must be set up before the event is sent, or the dialog could open with nobody to
            // answer it.
            const auto chooser = whenShown(choose);
            app.env()->transferEvent(AppEvent::ActionClicked, {{"name", "import"}});
            return page.waitFor("$('status').textContent === 'Could not import: " + reason + "'");
        };
        QVERIFY2(refuse(), qPrintable(page.evaluate("$('status').textContent").toString()));
        // Until the notes change.
        page.evaluate("$('title').value += '!'; $('title').oninput()");
        QVERIFY(page.waitFor("$('status').textContent === 'Unsaved changes'"));
        // Or are saved, which then is what the status tells.
        QVERIFY(refuse());
        // The refusal is showing again at this point, so the text expected next can only come from
        // the save.
        page.evaluate("$('save').click()");
        QVERIFY2(page.waitFor("$('status').textContent === 'All changes saved'"),
                 qPrintable(page.evaluate("$('status').textContent").toString()));
    }
};

QUORVANE_TEST_MAIN(TestWebClient)
#include "tst_webclient.moc"
