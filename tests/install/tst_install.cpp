#include "support/testmain.h"

#include <QDirIterator>

namespace {

// What a build leaves in its own folder, and never in an installed tree or a package.
const QRegularExpression
    BuildLeftover("^(CMakeFiles|CMakeCache\\.txt|cmake_install\\.cmake|build\\.ninja|.*_autogen)$");

// The files below a folder, relative to it and sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files += QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const TestHome &home = TestHome::current();
        QVERIFY(cmake({"--install", BUILD_DIR, "--prefix", home.path("installed")}));
        QVERIFY(QDir().rename(home.path("installed"), prefix()));
    }

    void installedTreeHoldsNoBuildLeftovers()
    {
        QStringList leftovers;
        for (QDirIterator it(prefix(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            if (BuildLeftover.match(QFileInfo(it.next()).fileName()).hasMatch())
                leftovers += QDir(prefix()).relativeFilePath(it.filePath());
        }
        QCOMPARE(leftovers, QStringList());
        QVERIFY(filesBelow(samplePackage()).contains("tally.so"));
        QVERIFY(QFile::exists(prefix() + "/share/quorvane/samples/sample-web/index.html"));
    }

    void sampleBuildsAndRunsAgainstAMovedInstallation_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("withHelper");
        QTest::newRow("named apart from its library") << "sample-native" << false;
        QTest::newRow("named like its library") << "tally" << true;
    }

    void sampleBuildsAndRunsAgainstAMovedInstallation()
    {
        QFETCH(QString, id);
        QFETCH(bool, withHelper);
        const TestHome &home = TestHome::current();
        const QString folder = "own-" + id;
        const QString source = home.path(folder);
        QVERIFY(cmake({"-E", "copy_directory", TestPaths::source("samples/sample-native"), source}));
        QByteArray lists = home.read(folder + "/CMakeLists.txt");
        QVERIFY(lists.contains("quorvane_add_package(sample-native "));
        home.write(folder + "/CMakeLists.txt",
                   lists.replace("quorvane_add_package(sample-native ", "quorvane_add_package(" + id.toUtf8() + ' '));
        // What a writer's folder holds beside the package: none of it belongs in the package.
        home.write(folder + "/build.log", "[1/9] Building CXX object\n");
        home.write(folder + "/.editorconfig", "root = true\n");
        home.write(folder + "/old-build/CMakeCache.txt", "");
        home.write(folder + "/old-build/CMakeFiles/rules.ninja", "");
        if (withHelper) {
            // A library of the project's own, which the app's library needs to load: built into the package, and its
            // sources left out.
            home.write(folder + "/helper/CMakeLists.txt", "add_library(helper SHARED helper.cpp)\n");
            home.write(folder + "/helper/helper.cpp", "int helperValue() { return 42; }\n");
            home.write(folder + "/src/usehelper.cpp", "int helperValue();\n"
                                                      "extern \"C\" __attribute__((visibility(\"default\"))) int "
                                                      "useHelper() { return helperValue(); }\n");
            home.write(folder + "/CMakeLists.txt",
                       home.read(folder + "/CMakeLists.txt")
                           + "add_subdirectory(helper)\n"
                             "get_target_property(package "
                           + id.toUtf8()
                           + " QUORVANE_PACKAGE_DIR)\n"
                             "set_target_properties(helper PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${package})\n"
                             "target_link_libraries(tally PRIVATE helper)\n");
        }

        QVERIFY(cmake({"-S", source, "-B", source + "/build", "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix()}));
        QVERIFY(cmake({"--build", source + "/build"}));
        const QString package = source + "/build/" + id;
        QStringList expected = filesBelow(samplePackage());
        if (withHelper) {
            expected << "libhelper.so";
            expected.sort();
        }
        QCOMPARE(filesBelow(package), expected);

        LauncherProcess launcher({"open", package}, prefix() + "/bin/quorvane");
        QVERIFY(!launcher.waitForWindow().isEmpty());
        const QByteArray mapped = home.read(QString("/proc/%1/maps").arg(launcher.processId()));
        QVERIFY(mapped.contains(QString("%1/build/%2/tally.so").arg(folder, id).toUtf8()));
        QCOMPARE(mapped.contains(QString("%1/build/%2/libhelper.so").arg(folder, id).toUtf8()), withHelper);
        QVERIFY(!mapped.contains(BUILD_DIR));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("vas_apprun_monitor", "result").last(), "success, launch end");
    }

private:
    static QString prefix() { return TestHome::current().path("moved"); }
    static QString samplePackage() { return prefix() + "/share/quorvane/samples/sample-native"; }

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

QUORVANE_TEST_MAIN(TestInstall)
#include "tst_install.moc"
