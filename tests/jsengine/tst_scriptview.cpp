/*
 * Drives real web views and checks what a user or an app's page would notice: the pane on show,
 * the signals and telemetry, and the script objects still alive. Client loads addresses from a
 * local test server, whose answers can be held back to stop a load halfway. ScriptApp runs a
 * packaged page and evaluates expressions in it; scripts leave results with keep(), to be read
 * from kept. The web engine, once loaded, stays in the process, so its flags are set first and the
 * test that lacks it runs before the others. init() resets server and records between tests.
 */
#include "infrastructure/launch/launchresult.h"
#include "scriptapp.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "support/whenshown.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/web/kwebpage.h"
#include "window/pages/kwebloadingpage.h"
#include "window/pages/kwebnetworkerrpage.h"
#include "window/web/kxjsapiwebclientwidget.h"

#include <QAbstractButton>
#include <QJsonArray>

using namespace appframework;

namespace {

// Evaluated in a page to show that it can still call into the app; "1" also says that no second
// instance has appeared.
const char InstanceCount[] = "Application.getAppInstanceCount().result";

/// A client view on its own, which may open any address.
class Client : public KxJsApiWebClientWidget
{
public:
    // The order matters: the signals are connected first, so that the lists include the very first
    // change of page, and the environment is in place before load() starts.
    explicit Client(const QString &url, KAppRuntimeEnv *env = nullptr)
        : KxJsApiWebClientWidget(nullptr, {"client", "Client", "test"}, {}, "client")
    {
        connect(this, &Client::currentPageChanged, this, [this](int page) { pages.append(page); });
        connect(this, &Client::LoadError, this, [this](bool ok) { loads.append(ok); });
        setRuntimeEnv(env);
        load(url);
        resize(500, 400);
        show();
    }

    QList<int> pages;
    QList<bool> loads;
};

// A page counts as shown only if it exists, is visible and fills the whole view. It may not have
// been created yet, so a missing one is simply not shown.
template <typename Page>
bool shows(const QWidget *view)
{
    const auto *page = view->findChild<Page *>();
    return page && page->isVisible() && page->size() == view->size();
}

// Uses the first button of the error page and tests neither lookup for null, so callers wait for
// shows<KWebNetworkErrPage>() beforehand.
void clickReload(const QWidget *view)
{
    view->findChild<KWebNetworkErrPage *>()->findChild<QAbstractButton *>()->click();
}

} // namespace

/// The view of a "newweb" app: its pages, its trust, and the life of the objects that its document holds.
class TestScriptView : public QObject
{
    Q_OBJECT

private:
    LocalServices m_services;

private slots:
    void initTestCase()
    {
        // Gives pages the gc() function that objectsAreReleased() calls. The flags are read when
        // the engine starts, so they are set before any view exists, and flags already in the
        // environment are kept.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --js-flags=--expose-gc");
    }

    void init()
    {
        // The tests compare whole lists of telemetry, which entries from an earlier test would
        // spoil.
        TestHome::current().clearRecords();
        m_services.reset();
    }

    // First, because an engine that has been loaded stays.
    void aMissingEngineIsReportedAndCanBeRetried()
    {
        m_services.answer("/page", "<p>here", 200, "text/html");
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray{"webengine"});
        Client client(m_services.url("/page"));
        QSignalSpy exception(&client, &Client::BrowserException);
        QTRY_COMPARE(exception.size(), 1);
        // The plugin is allowed again before the reload button is clicked, so the retry in the
        // same view can load the engine.
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray());
        QTRY_VERIFY(shows<KWebNetworkErrPage>(&client));
        QCOMPARE(TestHome::current().telemetry("vas_vortal_startfailed", "function"),
                 QStringList{"onCefViewException"});

        clickReload(&client);
        QVERIFY(waitForWebPage(&client));
    }

    void theFirstScriptFindsItsApp()
    {
        // The script runs while the page is still being parsed, so the app's objects must be in
        // place before the first script and not only once loading has finished.
        const ScriptApp app(ScriptApp::package(
            "first", "<script>keep(AppFrameWork.Application.appStartInfo({}).result.appId)</script>"));
        QCOMPARE(app("kept"), R"(["first"])");
        QVERIFY(!shows<KWebLoadingPage>(app.view()));
        const QStringList actions = TestHome::current().telemetry("vas_vortal_start", "action");
        // Other start actions are filtered out; the three that remain must come in exactly this
        // order.
        QCOMPARE(actions.filter(QRegularExpression("browser|webload")),
                 QStringList({"createbrowser", "browser_created", "webloadfinished"}));
        QVERIFY(TestHome::current()
                    .telemetry("vas_apprun_monitor", "result")
                    .contains(launchResultText(LaunchResult::LaunchEnd)));
    }

    void aFailedLoadCanBeRetried()
    {
        m_services.answer("/page", "gone", 404, "text/html");
        // Holding the answer back keeps the view on its loading page long enough to be seen.
        // Releasing it lets the 404 through.
        m_services.hold("/page");
        Client client(m_services.url("/page"));
        QSignalSpy closeButton(&client, &Client::updateCloseBtn);
        QTRY_VERIFY(shows<KWebLoadingPage>(&client));
        m_services.release("/page");
        QTRY_COMPARE_WITH_TIMEOUT(client.loads, QList<bool>{false}, Patience);
        QTRY_VERIFY(shows<KWebNetworkErrPage>(&client));
        QCOMPARE(TestHome::current().telemetry("vas_vortal_startfailed", "failreason"), QStringList{"UNKNOWN"});
        // A failed load does not touch the close button; the signal comes once, after the retry
        // has succeeded.
        QCOMPARE(closeButton.size(), 0);

        m_services.answer("/page", "<p>back", 200, "text/html");
        clickReload(&client);
        QVERIFY(waitForWebPage(&client));
        // The full sequence is compared, so a retry has to pass through the loading page again and
        // no pane may flash up in between.
        QCOMPARE(client.pages, QList<int>({PG_LoadingPane, PG_ErrorPane, PG_LoadingPane, PG_WebPane}));
        QCOMPARE(closeButton.size(), 1);
        QVERIFY(!shows<KWebNetworkErrPage>(&client));
    }

    void aSlowLoadTimesOut()
    {
        // The app serves only to supply an environment with a short time limit; the client loads
        // its page from the test server.
        const RunningApp app(TestPackage("slow").native().meta({{"loadTimeoutInterval", 50}}));
        m_services.answer("/page", "<p>late", 200, "text/html");
        m_services.hold("/page");
        Client client(m_services.url("/page"), app.env());
        // The server has sent nothing yet, so this failure can only come from the time limit.
        QTRY_COMPARE(client.loads, QList<bool>{false});
        QVERIFY(TestHome::current()
                    .telemetry("vas_apprun_monitor", "result")
                    .contains(launchResultText(LaunchResult::LaunchEndFailed)));
        // A timeout reports the failure but does not give up the load: the late answer still
        // brings up the page.
        m_services.release("/page");
        QVERIFY(waitForWebPage(&client));
    }

    void aReadyPageDoesNotWaitForItsPictures()
    {
        // The picture is held and never released, so the document cannot finish loading. With
        // usePageReady the page has to appear all the same, and a limit of 0 must not be reported
        // as a timeout.
        const RunningApp app(TestPackage("ready").native().meta({{"usePageReady", true}, {"loadTimeoutInterval", 0}}));
        m_services.answer("/page", "<img src='/picture'>", 200, "text/html");
        m_services.hold("/picture");
        Client client(m_services.url("/page"), app.env());
        QVERIFY(waitForWebPage(&client));
        QVERIFY(client.loads.isEmpty());
    }

    void onlyALinkThatReplacesThePageCanFail()
    {
        m_services.answer("/empty", "", 204, "text/html");
        m_services.answer("/download", "bytes", 200, "application/octet-stream");
        const ScriptApp app(ScriptApp::package("staying", "<p>links"));
        QSignalSpy loaded(app.view(), &KCefViewWidget::sigLoadFinished);
        // The signal is named as text and looked up at run time, so no header of the engine is
        // needed here.
        QSignalSpy engineDone(PageDriver(app.view()).engine(), SIGNAL(loadFinished(bool)));
        // An answer without content, a download, a file outside the package and an unknown scheme
        // all leave the current document where it is.
        for (const QString &target : QStringList{m_services.url("/empty"), m_services.url("/download"),
                                                 "file:///outside/the/package", "unknown-scheme:x"}) {
            app.start("location = '" + target + "'");
            // Waits for the engine to finish with each target first; otherwise the check that
            // follows could pass before anything had happened.
            QVERIFY(engineDone.wait(Patience));
            QCOMPARE(app(InstanceCount), "1");
        }
        // The engine reported the end of every attempt, but the view must not pass these on as
        // loads of its own.
        QVERIFY(loaded.isEmpty());

        // Nothing is expected to listen on this port, so the connection fails. Unlike the targets
        // above, this replaces the document, which shows the error page and drops all script
        // objects.
        app.start("location = 'http://127.0.0.1:1/'");
        QVERIFY(loaded.wait(Patience));
        QCOMPARE(app.view()->nativePageState(), KCefViewWidget::ErrorPageState);
        QCOMPARE(app.view()->scriptObjectCount(), 0);
    }

    void onlyALiveListenerRefusesAClose()
    {
        const ScriptApp app(ScriptApp::package("closing"));
        const QString listen = "Application.addAppEventListener({eventName: 'builtin.event.queryclose'}, %1)";
        app(listen.arg("'no function'"));
        // queryClose() returns true when the window may close. A listener that is a string cannot
        // object.
        QVERIFY(app.env()->queryClose({}));

        app(listen.arg("keep"));
        QVERIFY(!app.env()->queryClose({}));
        // The registration without a function is an entry of the root as well, so the live listener hears the query
        // twice.
        QTRY_COMPARE(app("kept.length"), "2");

        // A reload ends the document and its listeners with it, so nothing is left to refuse the
        // close.
        QVERIFY(app.reload());
        QVERIFY(app.env()->queryClose({}));
    }

    void framesAndForeignPagesCannotCallIn()
    {
        // The foreign page tries both ways in: the global object, and a prompt() whose text is a
        // create request. It posts what it got to the page around it.
        m_services.answer("/foreign", R"(<script>
            parent.postMessage([typeof AppFrameWork, prompt("", '{"op": "create", "name": "AppFrameWork"}')], "*")
        </script>)",
                          200, "text/html");
        const QByteArray foreign = m_services.url("/foreign").toUtf8();
        const ScriptApp app(
            ScriptApp::package("framed", "<body><script>onmessage = event => keep(event.data)</script>"));
        // To a frame, prompt() is an ordinary dialog, which blocks the page until it is gone. The
        // result is held in a variable so that the handler stays in force.
        const auto dismissOrdinaryPrompt = whenShown([](QWidget *) {});
        app("document.body.innerHTML = '<iframe src=" + foreign + "></iframe>'");
        // Null is what a dismissed prompt returns, so the request was treated as mere text and not
        // answered.
        QTRY_COMPARE(app("kept"), R"([["undefined",null]])");
        QCOMPARE(app(InstanceCount), "1");

        QSignalSpy loaded(app.view(), &KCefViewWidget::sigLoadFinished);
        m_services.answer("/foreign", "<p>foreign", 200, "text/html");
        // Now the foreign page replaces the top document itself. It gets no AppFrameWork, and the
        // objects of the previous document are gone.
        app.start("location = '" + foreign + "'");
        QVERIFY(loaded.wait(Patience));
        QCOMPARE(app("typeof AppFrameWork"), R"("undefined")");
        QCOMPARE(app.view()->scriptObjectCount(), 0);
    }

    void objectsAreReleased()
    {
        const ScriptApp app(ScriptApp::package("collected"));
        QSignalSpy done(app.env(), &KAppRuntimeEnv::sendContainerEvent);
        // Each reading of Dc can leave another object behind, so the loop makes many. The event
        // sent last tells the test that the loop is through.
        app.start("window.collect = Dc.collect; for (let i = 0; i < 10000; ++i) Dc; Container.sendEvent('done')");
        QVERIFY(done.wait(4 * Patience));
        // What is left is the root, and the object of the method that the page has kept.
        QTRY_VERIFY_WITH_TIMEOUT(app("gc()") == "undefined" && app.view()->scriptObjectCount() == 2, Patience);
        // Dc itself is no longer held by the page, but the method taken from it must still work.
        QCOMPARE(app("collect({event: 'alive'})"), "undefined");

        // A WeakRef does not keep its target alive, so deref() tells whether anyone else still
        // holds the listener. The closing 0 gives the expression a plain result.
        app("var listener = () => {}; window.weak = new WeakRef(listener); Container.addEventListener('e', listener); "
            "0");
        // While registered, the listener must survive a collection, although the page has no other
        // lasting use for it.
        QCOMPARE(app("gc(); !weak.deref()"), "false");
        app("Container.removeEventListener('e')");
        // Tried repeatedly, because a deref() that finds its target keeps it alive until the
        // current job ends.
        QTRY_COMPARE(app("gc(); !weak.deref()"), "true");

        // Registers again so that the reload has something to clear: both the objects and the list
        // of events must be empty afterwards.
        app("Container.addEventListener('e', keep)");
        QVERIFY(app.reload());
        QCOMPARE(app.view()->scriptObjectCount(), 0);
        QCOMPARE(app("Container.getAllEventInfo()"), "[]");
    }

    void theAppSurvivesItsRenderer()
    {
        const ScriptApp app(ScriptApp::package("killed"));
        QCOMPARE(app("Container.addEventListener('e', keep)"), "undefined");
        QSignalSpy ended(app.view(), &KCefViewWidget::sigRenderProcessTermiated);
        QVERIFY(PageDriver(app).killRenderer());
        QTRY_COMPARE(ended.size(), 1);
        // The document died with its process, so its objects are released without any help from
        // the page.
        QCOMPARE(app.view()->scriptObjectCount(), 0);
        QTRY_VERIFY(shows<KWebNetworkErrPage>(app.view()));

        clickReload(app.view());
        QVERIFY(waitForWebPage(app.view()));
        // The instance count is still 1, so the app itself lived on, while the listener registered
        // before the crash is gone.
        QCOMPARE(app(QString("[%1, Container.getAllEventInfo()]").arg(InstanceCount)), "[1,[]]");
    }

    void theDragAreaMovesTheWindow()
    {
        const ScriptApp app(ScriptApp::package("dragged", "<p onclick='keep(`click`)' style='margin: 0; height: 40px'>")
                                .app({{"wndsize", "500,400"}}));
        // The area covers the paragraph from the left edge to 200 and its full height of 40, so
        // the grip at (100, 20) lies in both. A plain click there must still reach the page.
        app("Container.setDragRect({width: 200, height: 40})");
        const QPoint grip(100, 20);
        QVERIFY(Mouse::click(app.view(), grip));
        QTRY_COMPARE(app("kept"), R"(["click"])");

        // Qt hears of the new place only when the drag has ended.
        const auto place = [&app] { return windowGeometry(QString::number(app.window()->winId())).topLeft(); };
        const QPoint before = place();
        QVERIFY(Mouse::drag(app.view(), grip + QPoint(1, 0), {60, 0}, [&] { return place() != before; }));
        // Still a single click: the drag was taken by the window and not delivered to the page as
        // another one.
        QCOMPARE(app("kept"), R"(["click"])");
    }

    // The document can be replaced from outside, through the view, or by its own script; the drag
    // area has to end either way.
    void aDragAreaEndsWithItsDocument_data()
    {
        QTest::addColumn<bool>("byThePage");
        QTest::newRow("reload of the view") << false;
        QTest::newRow("reload of the page's own") << true;
    }

    // A page of a window without title bar takes a drag area for a title bar of its own, and reloads. The next document
    // has no such bar: a drag there must reach it. The window's own strip at the top still moves the window.
    void aDragAreaEndsWithItsDocument()
    {
        QFETCH(bool, byThePage);
        const ScriptApp app(ScriptApp::package("redragged", R"(<p style='margin: 0; height: 300px'>Drag here
            <script>
            // Farther than the window would wait for before it moved.
            document.onmousedown = event => { window.pressedAt = event.clientX; };
            document.onmousemove = event => { window.dragged = event.buttons === 1 && event.clientX > pressedAt + 30; };
            </script>)")
                                .app({{"wndsize", "500,400"}, {"withtitlebar", false}}));
        app("Container.setDragRect({width: 400, height: 200})");
        // Remembers which document registered the area. A greater id later proves that a new
        // document has taken over.
        const qint64 registered = app.page()->documentId();
        if (byThePage)
            app.start("location.reload()");
        else
            QVERIFY(app.reload());
        // The new id alone is not enough: the handlers must be installed too, or the page could
        // not notice the drag.
        QVERIFY(waitUntil(
            [&] { return app.page()->documentId() > registered && app("Boolean(document.onmousemove)") == "true"; }));
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        QVERIFY(Mouse::waitUntilPlaced(app.window()));

        // What a drag from a point of the view moves: the window, or nothing but the mouse in the document.
        const auto dragFrom = [&app](const QPoint &point) {
            const QPoint before = app.window()->pos();
            // The flag lives in the page and would otherwise carry over from the drag before.
            app("window.dragged = false");
            if (!Mouse::moveTo(app.view(), point))
                return "nothing";
            // The drag goes on, a step at a time, until the page or the window manager has taken it: Mouse::drag()
            // goes to its end at once, and a window manager that takes the drag over later sees no motion.
            runTool("xdotool", {"mousedown", "1"});
            // Each step is 6 pixels, and the page reports a drag beyond 30, so it takes at least
            // six steps to decide for the document.
            const bool decided = waitUntil([&] {
                runTool("xdotool", {"mousemove_relative", "6", "0"});
                return app("window.dragged") == "true" || app.window()->pos() != before;
            });
            // Released even if nothing was decided, since a button left down would disturb
            // whatever follows.
            runTool("xdotool", {"mouseup", "1"});
            return !decided ? "nothing" : app.window()->pos() != before ? "window" : "document";
        };
        // The point lies inside the old area, which reached down to 200, but below the window's
        // own strip. An area that had outlived its document would give "window" here.
        QCOMPARE(dragFrom({100, 150}), "document");
        QCOMPARE(dragFrom({100, 20}), "window");
    }

    void theSampleRunsFromTheLauncher()
    {
        // Runs the sample in a process of its own, as a user would start it. Its telemetry shows
        // that the page has come up, and closing the window must end the process with exit code 0.
        LauncherProcess launcher({"open", TestPaths::sample("sample-engine")});
        QTRY_COMPARE_WITH_TIMEOUT(TestHome::current().telemetry("sample_engine_ready", "app"),
                                  QStringList{"sample-engine"}, Patience);
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
    }
};

QUORVANE_TEST_MAIN(TestScriptView)
#include "tst_scriptview.moc"
