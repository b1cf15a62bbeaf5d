/*
 * Runs the launcher as a process of its own on a test home and ends it at bad moments: by the
 * page's own quit call or a terminate request while a dialog is up, or by leaving its scope amid a
 * stream of setting writes. The dialog tests share one table of methods and take a second window
 * as the sign that the dialog is open. The last test reads the settings from its own process, so
 * it sees what the ended writer really left behind.
 */
#include "support/localservices.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "vorn/config/settings.h"

/// An app's own process ends at the worst moment.
class TestEndingProcess : public QObject
{
    Q_OBJECT

    /// The services, and a user who is signed in unless \a method signs in.
    static void prepareHome(const TestHome &home, const LocalServices &services, const QString &method)
    {
        home.setConfig({{"domains", services.domains()}, {"serviceSite", services.url()}});
        // An empty current id leaves nobody signed in: builtin.account.login gives "", the other
        // two rows give "42".
        home.writeJson("accounts.json", {{"current", method.endsWith("login") ? "" : "42"},
                                         {"users", QJsonArray{QJsonObject{{"id", "42"}, {"name", "Demo"}}}}});
    }

private slots:
    void quitUnderADialog_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("file chooser") << "builtin.application.open";
        QTest::newRow("sign-in") << "builtin.account.login";
        QTest::newRow("feedback") << "builtin.utility.openServiceCenterFeedbackUrl";
    }

    void quitUnderADialog()
    {
        QFETCH(QString, method);
        const TestHome home;
        LocalServices services;
        prepareHome(home, services, method);
        // Held before the launcher starts, so the page's fetch cannot settle, and quit cannot be
        // called, until both windows have been seen.
        services.hold("/quit");
        const QString page = R"html(<script>
            const call = (method, callback) => velto.fromJSAsynCall(JSON.stringify({method, callback}));
            function begin() {
                fetch("%1", {mode: "no-cors"}).finally(() => call("builtin.application.quit"));
                call("%2");
            }
            call("init", "begin");
        </script>)html";
        TestPackage("asker").web(page.arg(services.url("/quit"), method).toUtf8());

        LauncherProcess launcher({"open", "asker"});
        QVERIFY(waitUntil([&] { return launcher.windows().size() == 2; }));
        services.release("/quit");
        QCOMPARE(launcher.waitForExitCode(), 0);
    }

    void terminatedUnderADialog_data() { quitUnderADialog_data(); }
    void terminatedUnderADialog()
    {
        QFETCH(QString, method);
        const TestHome home;
        LocalServices services;
        prepareHome(home, services, method);
        const QString page = R"html(<script>
            const call = (method, callback) => velto.fromJSAsynCall(JSON.stringify({method, callback}));
            function begin() { call("%1"); }
            call("init", "begin");
        </script>)html";
        TestPackage("asker").web(page.arg(method).toUtf8()).app({{"frmtype", "independent"}});

        LauncherProcess launcher({"open", "asker"});
        QVERIFY(waitUntil([&] { return launcher.windows().size() == 2; }));
        launcher.terminate();
        QCOMPARE(launcher.waitForExitCode(), 0);
        // The exit code alone would not show this: ending by a terminate request still leaves one
        // record, neither lost nor doubled.
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), 1);
    }

    void killedWriterLosesNoStoredValue()
    {
        const TestHome home;
        // Each reply starts the next write, so one call is out at a time, and the count begins at
        // 1 again in each launch.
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
            // Without this, a value left by the round before could end the wait too early: a
            // leftover 7 from round 1 would already pass the limit of 6 in round 2.
            vorn::KPluginsSettings("writer").remove("count");
            {
                const LauncherProcess writer({"open", "writer"});
                QVERIFY(waitUntil([&] { return vorn::KPluginsSettings("writer").value("count").toInt() > 3 * round; }));
            }
            // The writer has left its scope by now, so a value lost or cut by its end would show
            // here.
            QVERIFY(vorn::KPluginsSettings("writer").value("count").toInt() > 3 * round);
            QCOMPARE(vorn::KPluginsSettings("other").value("kept").toString(), "value");
        }

        // What a writer leaves when it is killed between making its lock and signing it. It is dated ahead, so
        // a writer that waited for it to expire would come back after that date.
        QFile lock(home.write("plugins.ini.lock", ""));
        // QFile can set a file's time only while the file is open.
        QVERIFY(lock.open(QIODevice::ReadOnly));
        lock.setFileTime(QDateTime::currentDateTime().addSecs(20), QFileDevice::FileModificationTime);
        vorn::KPluginsSettings("other").setValue("kept", "later");
        QVERIFY(QDateTime::currentDateTime() < lock.fileTime(QFileDevice::FileModificationTime));
        // Looks at the file's own text, not at a value that the settings class might still hold in
        // memory.
        QVERIFY(home.read("plugins.ini").contains("kept=later"));
    }
};

QUORVANE_TEST_MAIN(TestEndingProcess)
#include "tst_endingprocess.moc"
