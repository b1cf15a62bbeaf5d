#include "support/testmain.h"

class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void sampleBuildsAndRunsAgainstAMovedInstallation()
    {
        const TestHome &home = TestHome::current();
        const QString prefix = home.path("moved");
        QVERIFY(cmake({"--install", BUILD_DIR, "--prefix", home.path("installed")}));
        QVERIFY(QDir().rename(home.path("installed"), prefix));

        const QString source = home.path("own-app");
        QVERIFY(cmake({"-E", "copy_directory", TestPaths::source("samples/sample-native"), source}));
        QVERIFY(cmake({"-S", source, "-B", source + "/build", "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix}));
        QVERIFY(cmake({"--build", source + "/build"}));

        LauncherProcess launcher({"open", source + "/build/sample-native"}, prefix + "/bin/quorvane");
        QVERIFY(!launcher.waitForWindow().isEmpty());
        const QByteArray mapped = home.read(QString("/proc/%1/maps").arg(launcher.processId()));
        QVERIFY(mapped.contains("own-app/build/sample-native/tally.so"));
        QVERIFY(!mapped.contains(BUILD_DIR));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("vas_apprun_monitor", "result").last(), "success, launch end");
    }

private:
    static bool cmake(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(CMAKE_PROGRAM, arguments);
        const bool succeeded = process.waitForFinished(-1) && process.exitCode() == 0;
        if (!succeeded)
            qWarning("%s", process.readAll().constData());
        return succeeded;
    }
};

QUORVANE_TEST_MAIN(InstallTest)
#include "tst_install.moc"
