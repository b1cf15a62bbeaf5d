#include "support/shownapp.h"

#include "support/eventprobe.h"
#include "support/keyboard.h"
#include "support/patience.h"

#include <QAbstractButton>
#include <QJsonArray>

#include <algorithm>

namespace {

/// A page that uses its first Escape as told to, and reports through telemetry: "ready" once it listens for the close
/// question and has set up what it uses the Escape for, "focus" with the element that has the keys whenever that
/// changes, "fullscreen" and "windowed" as an element enters and leaves full screen, each Escape that it gets, and the
/// number of Escapes it had when it was asked. Asked, it quits unless it refuses. It drives whichever script object its
/// client gives it.
///
/// It uses the first Escape by what "%1" names: "nothing", "listener" (a listener that prevents it), "dialog" (a
/// modal dialog that the engine closes), "search" (a search field that the engine empties), "fullscreen" (an element
/// that it leaves), "frame" (an inner frame that it leaves, once a second click has put the focus there) or "list" (a
/// list whose pop-up it closes); "refuse" keeps it from closing. With "reload" it shows an element full screen and
/// reloads there, and the document that follows uses nothing.
/// A point of the escape page's window that lies on the page.
constexpr QPoint IntoThePage(200, 150);

constexpr char EscapePage[] = R"(<!DOCTYPE html><title>Escape</title><p>Escape
<dialog id="dialog"><p>Unsaved work<button>Keep</button></dialog><div id="wide">Wide</div>
<script>
const plain = {
    call: (method, params, callback = "") => velto.fromJSAsynCall(JSON.stringify({method, params, callback})),
    listen(asked, ready) {
        window.onAsked = asked;
        window.onListening = ready;
        this.call("init", {});
        this.call("builtin.event.addEventListener", {eventName: "builtin.event.queryclose", callbackName: "onAsked"},
                  "onListening");
    },
    report(params) { this.call("builtin.dc.collect", {event: "escapepage", params}); },
    quit() { this.call("builtin.application.quit", {}); },
};
const engine = {
    listen(asked, ready) {
        AppFrameWork.Application.addAppEventListener({eventName: "builtin.event.queryclose"}, asked);
        ready();
    },
    report(params) { AppFrameWork.Dc.collect({event: "escapepage", params}); },
    quit() { AppFrameWork.Application.quit(); },
};
const client = window.AppFrameWork ? engine : plain;
const use = "%1";
let escapes = 0;
document.addEventListener("keydown", event => {
    if (event.key !== "Escape")
        return;
    if (++escapes === 1 && use === "listener")
        event.preventDefault();
    client.report({step: "escape", escapes: String(escapes)});
});
// Once the change has settled: in the middle of it the document may not have the focus yet.
const reportFocus = () => client.report({step: "focus", on: document.hasFocus() ? document.activeElement.tagName : ""});
for (const change of ["focus", "blur"])
    addEventListener(change, () => setTimeout(reportFocus), true);
const ready = () => {
    reportFocus();
    client.report({step: "ready"});
};
const setUp = {
    list() {
        // Over the whole page, so that the click opens its pop-up.
        const list = document.body.appendChild(document.createElement("select"));
        list.innerHTML = "<option>One<option>Two";
        list.style = "position: fixed; inset: 0; width: 100%; height: 100%";
        ready();
    },
    dialog() {
        document.getElementById("dialog").showModal();
        ready();
    },
    search() {
        const field = document.body.appendChild(document.createElement("input"));
        field.type = "search";
        field.value = "Unsaved";
        document.addEventListener("click", () => field.focus(), {once: true});
        ready();
    },
    fullscreen() { fullScreen(document.getElementById("wide")); },
    reload() {
        // The name of the window is all that a reload keeps.
        if (window.name === "reloaded")
            return ready();
        document.addEventListener("fullscreenchange", () => {
            window.name = "reloaded";
            location.reload();
        });
        fullScreen(document.getElementById("wide"));
    },
    frame() {
        const frame = document.body.appendChild(document.createElement("iframe"));
        frame.srcdoc = "<p>Frame";
        // Once the frame has the focus.
        addEventListener("blur", () => client.report({step: "inside"}));
        fullScreen(frame);
    },
};
function fullScreen(element) {
    // Only a user's gesture may ask for it.
    document.addEventListener("click", () => element.requestFullscreen(), {once: true});
    document.addEventListener("fullscreenchange", () => {
        client.report({step: document.fullscreenElement ? "fullscreen" : "windowed"});
        // The focus back in the document, should the frame have had it.
        document.activeElement.blur();
    });
    ready();
}
client.listen(() => {
    client.report({step: "asked", escapes: String(escapes)});
    if (use !== "refuse")
        client.quit();
}, setUp[use] || ready);
</script>)";

} // namespace

class TestClosePolicy : public QObject
{
    Q_OBJECT

    static QList<TelemetryFields> closeReports() { return TestHome::current().telemetry("vas_vortal_titlebarclose"); }

    static TestPackage escapePackage(const QString &apptype, const QString &use)
    {
        return TestPackage("escape")
            .web(QByteArray(EscapePage).replace("%1", use.toUtf8()))
            .app({{"frmtype", "independent"}, {"wndsize", "400,300"}})
            .meta({{"apptype", apptype}});
    }

    /// What the escape page has reported for \a step, in order: the number of Escapes that it had had.
    static QStringList escapeSteps(const TestHome &home, const QString &step)
    {
        QStringList escapes;
        for (const TelemetryFields &fields : home.telemetry("escapepage")) {
            if (fields.value("step") == step)
                escapes << fields.value("escapes");
        }
        return escapes;
    }

    /// Presses Escape in the escape page's window once the page has said that it has the keys, on an element of that
    /// tag when one is named.
    static bool pressEscape(const TestHome &home, const QString &window, const QString &tag = {})
    {
        return Keyboard::press(window, "Escape", [&] {
            const QList<TelemetryFields> reports = home.telemetry("escapepage");
            const auto focus = std::find_if(reports.rbegin(), reports.rend(), [](const TelemetryFields &fields) {
                return fields.value("step") == "focus";
            });
            const QString on = focus == reports.rend() ? QString() : focus->value("on");
            return !on.isEmpty() && (tag.isEmpty() || on == tag);
        });
    }

    static void requestClose(const ShownApp &app, const QString &road)
    {
        if (road == "button")
            QVERIFY(Mouse::click(app.spy("KTitlebar_btnClose")));
        else if (road == "escape")
            QVERIFY(Keyboard::press(app.window(), "Escape"));
        else
            runTool("wmctrl", {"-i", "-c", app.nativeId()});
    }

private slots:
    void init() { TestHome::current().clearRecords(); }

    void everyRoadAsksOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("clicks");
        QTest::newRow("button") << "button"
                                << "1";
        QTest::newRow("escape") << "escape"
                                << "0";
        QTest::newRow("window manager") << "manager"
                                        << "0";
    }

    void everyRoadAsksOnce()
    {
        QFETCH(QString, road);
        const TestPackage package = TestPackage("asked").native();
        {
            const ShownApp app(package);
            QVERIFY(app.ready());
            const EventProbe refuser(app.env(), "QueryClose");
            requestClose(app, road);
            QTRY_COMPARE_WITH_TIMEOUT(refuser.count(), 1, Patience);
            QVERIFY(app.window() && app.window()->isVisible());
            QVERIFY(closeReports().isEmpty());
        }
        const ShownApp app(package);
        QVERIFY(app.ready());
        requestClose(app, road);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window() && !app.env(), Patience);
        QCOMPARE(closeReports().size(), 1);
        QTEST(closeReports().first().value("count"), "clicks");
        QCOMPARE(closeReports().first().value("forceclosebyclickcount"), "false");
        QCOMPARE(TestHome::current().log().contains("received native close event"), road == "manager");
    }

    void escapeLeftToTheWebPageAsksIt_data()
    {
        QTest::addColumn<QString>("apptype");
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("kept");
        for (const char *apptype : {"", "newweb"}) {
            const auto row = [apptype](const char *use, int kept) {
                const QString name = QString("%1 page, %2").arg(*apptype ? apptype : "plain", use);
                QTest::newRow(qPrintable(name)) << QString(apptype) << QString(use) << kept;
            };
            row("nothing", 0);
            row("listener", 1);
            row("dialog", 1);
            row("search", 1);
        }
    }

    // The engine would keep every Escape for itself. One that the page uses must not close the window, and the next
    // must ask the page, which then quits.
    void escapeLeftToTheWebPageAsksIt()
    {
        QFETCH(QString, apptype);
        QFETCH(QString, use);
        QFETCH(int, kept);
        const TestHome home;
        const TestPackage package = escapePackage(apptype, use);
        LauncherProcess launcher({"open", package.id()});
        const QString window = launcher.waitForWindow();
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "ready").size(), 1, Patience);
        // Into the page, so that it has the keys; the search field takes them once the click has reached it.
        QVERIFY(Mouse::click(window, IntoThePage));
        for (int escape = 1; escape <= kept + 1; ++escape) {
            QVERIFY(pressEscape(home, window, use == "search" ? "INPUT" : ""));
            QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "escape").size(), escape, Patience);
        }
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(escapeSteps(home, "asked"), QStringList{QString::number(kept + 1)});
    }

    void escapeLeavesFullScreenFirst_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("element") << "fullscreen";
        QTest::newRow("inner frame, which has the focus") << "frame";
        QTest::newRow("element, whose document then reloads") << "reload";
    }

    // As in a browser, the Escape that leaves full screen never reaches the page, whichever frame has the focus; the
    // next asks the page. Not for "newweb": its calls are prompts, and the engine leaves full screen for every prompt.
    // The full screen of a document ends with it: the first Escape of the next asks it.
    void escapeLeavesFullScreenFirst()
    {
        QFETCH(QString, use);
        const TestHome home;
        const TestPackage package = escapePackage({}, use);
        LauncherProcess launcher({"open", package.id()});
        const QString window = launcher.waitForWindow();
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "ready").size(), 1, Patience);
        QVERIFY(Mouse::click(window, IntoThePage));
        QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "fullscreen").size(), 1, Patience);
        if (use == "frame") {
            QVERIFY(Mouse::click(window, IntoThePage));
            QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "inside").size(), 1, Patience);
        }

        if (use == "reload") {
            QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "ready").size(), 2, Patience);
        } else {
            QVERIFY(pressEscape(home, window, use == "frame" ? "IFRAME" : ""));
            QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "windowed").size(), 1, Patience);
        }
        QVERIFY(pressEscape(home, window));
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(escapeSteps(home, "asked"), QStringList{"1"});
    }

    // The engine hands back the Escape that closed a list's pop-up, which the page never saw; the window must not take
    // it for one that the page left alone.
    void escapeThatClosesAPopupStaysWithThePage()
    {
        const TestHome home;
        const TestPackage package = escapePackage({}, "list");
        LauncherProcess launcher({"open", package.id()});
        const QString window = launcher.waitForWindow();
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "ready").size(), 1, Patience);
        // The pop-up is a window of its own, which the window manager does not know.
        const auto shownWindows = [&launcher] {
            const QStringList arguments = {"search", "--onlyvisible", "--pid", QString::number(launcher.processId())};
            return runTool("xdotool", arguments).split('\n', Qt::SkipEmptyParts).size();
        };
        QVERIFY(Mouse::click(window, IntoThePage));
        QTRY_COMPARE_WITH_TIMEOUT(shownWindows(), 2, Patience);
        QVERIFY(pressEscape(home, window, "SELECT"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows() < 2, Patience);
        QVERIFY(pressEscape(home, window));
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(escapeSteps(home, "asked"), QStringList{"1"});
    }

    void escapeInARefusingPageKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("apptype");
        QTest::newRow("plain page") << QString();
        QTest::newRow("newweb page") << QString("newweb");
    }

    void escapeInARefusingPageKeepsTheWindow()
    {
        QFETCH(QString, apptype);
        const TestHome home;
        const TestPackage package = escapePackage(apptype, "refuse");
        LauncherProcess launcher({"open", package.id()});
        const QString window = launcher.waitForWindow();
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "ready").size(), 1, Patience);
        QVERIFY(Mouse::click(window, IntoThePage));
        for (int escape = 1; escape <= 2; ++escape) {
            QVERIFY(pressEscape(home, window));
            QTRY_COMPARE_WITH_TIMEOUT(escapeSteps(home, "asked").size(), escape, Patience);
        }
        QVERIFY(launcher.isRunning());
        QCOMPARE(launcher.windows(), QStringList{window});
    }

    void escapeInAWindowWithoutTitleBarAsksTheApp_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("refuses");
        for (const char *container : {"OyxSelectRangeWindow", "WebModelLessWindow"}) {
            QTest::addRow("%s, app agrees", container) << container << false;
            QTest::addRow("%s, app refuses", container) << container << true;
        }
    }

    // The small dialog of a native app, and the modeless window, treat Escape as the app's window does: they ask the
    // app, and close when the app agrees.
    void escapeInAWindowWithoutTitleBarAsksTheApp()
    {
        QFETCH(QString, container);
        QFETCH(bool, refuses);
        const ShownApp app(TestPackage("range").native().app({{"container", container}}));
        QVERIFY(app.ready());
        const std::optional<EventProbe> refuser =
            refuses ? std::make_optional<EventProbe>(app.env(), "QueryClose") : std::nullopt;
        QVERIFY(Keyboard::press(app.window(), "Escape"));
        if (!refuses) {
            QTRY_VERIFY_WITH_TIMEOUT(!app.window() && !app.env(), Patience);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(refuser->count(), 1, Patience);
        QVERIFY(app.window() && app.window()->isVisible());
    }

    void repeatedClicksOverruleTheApp()
    {
        // A remote count that is no number leaves the default of five. It is read when the first series ends.
        const QJsonObject malformed{{"params", QJsonObject{{"forceClickCount", "2x"}}}};
        TestHome::current().setConfigValue("remoteConfig", QJsonObject{{"65259", QJsonArray{malformed}}});
        const ShownApp app(TestPackage("stubborn").native());
        QVERIFY(app.ready());
        const EventProbe refuser(app.env(), "QueryClose");
        QSignalSpy seriesEnded(app.find<KCloseClickCounter>(), &KCloseClickCounter::seriesEnded);
        // No events flow between the clicks, so they are one series however slow the machine is.
        const auto clickClose = [button = qobject_cast<QAbstractButton *>(app.spy("KTitlebar_btnClose"))](int times) {
            while (times-- > 0)
                button->click();
        };

        for (const int clicks : {4, 1}) {
            seriesEnded.clear();
            clickClose(clicks);
            QTRY_VERIFY_WITH_TIMEOUT(!seriesEnded.isEmpty(), Patience);
            QCoreApplication::processEvents();
            QVERIFY(app.window() && app.window()->isVisible());
        }

        clickClose(5);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
        QCOMPARE(refuser.count(), 10);
        QCOMPARE(closeReports().size(), 1);
        QCOMPARE(closeReports().first().value("count"), "5");
        QCOMPARE(closeReports().first().value("forceclosebyclickcount"), "true");
    }

    void refusalBringsAMinimisedWindowBack()
    {
        const ShownApp app(TestPackage("back").native().meta({{"resize", true}}));
        QVERIFY(app.ready());
        const EventProbe refuser(app.env(), "QueryClose");
        runTool("wmctrl", {"-i", "-r", app.nativeId(), "-b", "add,maximized_vert,maximized_horz"});
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->isMaximized(), Patience);
        runTool("xdotool", {"windowminimize", app.nativeId()});
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->isMinimized(), Patience);

        requestClose(app, "manager");
        QTRY_VERIFY_WITH_TIMEOUT(!app.isIconic(), Patience);
        QVERIFY(app.ready());
        QVERIFY(app.window()->isMaximized());
    }

    void appMayQuitWhileItIsAsked()
    {
        const ShownApp app(TestPackage("dialog").native());
        const EventProbe refuser(app.env(), "QueryClose");
        connect(&refuser, &EventProbe::received, this, [&app] {
            app.env()->notifyAppQuit();
            QCoreApplication::processEvents(); // as a modal dialog would
        });
        app.window()->close();
        QTRY_VERIFY(!app.window());
        QCOMPARE(refuser.count(), 1);
        QCOMPARE(closeReports().size(), 1);
    }

    void windowOutlivesItsEnvironment()
    {
        const ShownApp app(TestPackage("orphan").native().meta({{"maximize", true}}));
        QVERIFY(app.ready());
        delete app.env();
        QVERIFY(!app.container()->runtimeEnv());
        QVERIFY(Mouse::click(app.spy("KTitlebar_btnMaxMin")));
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->isMaximized(), Patience);
        requestClose(app, "manager");
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
        QVERIFY(closeReports().isEmpty());
    }

    // Both settings are read once per process; a count given as text counts as its number.
    void settingsOfAnIndependentProcess()
    {
        const TestHome home;
        home.write("plugins.ini", "[quorvane]\nignoreNativeClose=true\n");
        const auto entry = [](bool valid, const QJsonValue &count) {
            return QJsonObject{{"valid", valid}, {"params", QJsonObject{{"forceClickCount", count}}}};
        };
        home.setConfigValue("remoteConfig", QJsonObject{{"65259", QJsonArray{entry(false, 9), entry(true, "2")}}});
        const TestPackage package =
            TestPackage("own").native("refusingapp").app({{"frmtype", "independent"}, {"wndsize", "400,300"}});

        LauncherProcess launcher({"open", package.id()});
        QVERIFY(launcher.closeWindow());
        QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("Native close event is ignored due to settings. appId: own"),
                                 Patience);
        QVERIFY(!home.log().contains("App window received close event."));

        QVERIFY(Mouse::click(launcher.waitForWindow(), {374, 25}, 2));
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("vas_vortal_titlebarclose", "forceclosebyclickcount"), QStringList{"true"});
    }
};

QUORVANE_TEST_MAIN(TestClosePolicy)
#include "tst_closepolicy.moc"
