#include "os/fileversion.h"
#include "support/testmain.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"
#include "vorn/packages/siblinglibrary.h"
#include "vorn/process/kprocess.h"

#include <QScopeGuard>

class TestHostBase : public QObject
{
    Q_OBJECT

private slots:
    void malformedFilesAreReportedAndKept()
    {
        const TestHome home;
        const QByteArray settings = "[app]\nkept=1\nnonsense\n";
        home.write("plugins.ini", settings);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("plugins.ini:3: "));
        vorn::KPluginsSettings("app").setValue("key", 2);
        QCOMPARE(home.read("plugins.ini"), settings);

        home.write("config.json", "{\n  \"switches\": oops\n}");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(config.json:2:\d+: )"));
        QVERIFY(vorn::cmvx::support("TitleBarAboutMenuItem"));
    }

    void siblingWithoutAFolderIsNotLookedForHere()
    {
        const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
        QDir::setCurrent(QFileInfo(TestPaths::library("plainapp")).path());
        QVERIFY(!vorn::SiblingLibrary("plainapp").isLoaded());
        QVERIFY(!vorn::SiblingLibrary("plainapp", "").isLoaded());
        QVERIFY(vorn::SiblingLibrary("plainapp", QDir::currentPath()).isLoaded());
    }

    void versionIsReadWithoutLoading()
    {
        const TestHome &home = TestHome::current();
        QCOMPARE(os::fileVersion(TestPaths::library("plainapp")), "1.0.0.0");
        QCOMPARE(os::fileVersion(home.write("cut.so", home.read(TestPaths::library("plainapp")).left(200))), "");
        QCOMPARE(os::fileVersion(home.path("absent.so")), "");
    }

    void runtimeFolderIsPrivateToOneHome()
    {
        const QString outer = vorn::dirs::runtime();
        const TestHome home;
        QVERIFY(vorn::dirs::runtime() != outer);
        QCOMPARE(QFileInfo(outer).permissions()
                     & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void logIsRotatedAndCannotBeForged()
    {
        const TestHome home;
        home.write("logs/host.log", QByteArray(5'000'000, 'x'));
        KxLoggerLite::writeInfo("module", "one\ntwo");
        QCOMPARE(QFileInfo(home.path("logs/host.log.1")).size(), 5'000'000);
        QVERIFY(home.log().endsWith(" info module: one\\ntwo\n"));
    }

    void logFollowsARotationByAnotherProcess()
    {
        const TestHome home;
        KxLoggerLite::writeInfo("module", "first");
        QVERIFY(QFile::rename(home.path("logs/host.log"), home.path("logs/host.log.1")));
        KxLoggerLite::writeInfo("module", "second");
        QVERIFY(QFile::remove(home.path("logs/host.log")));
        KxLoggerLite::writeInfo("module", "third");

        const QByteArray moved = home.read("logs/host.log.1");
        QVERIFY(moved.endsWith(" info module: first\n"));
        QVERIFY(!moved.contains("second"));
        QVERIFY(home.log().endsWith(" info module: third\n"));
        QCOMPARE(home.log().count('\n'), 1);
    }

    void onlyWebAddressesPassTheCheck()
    {
        using vorn::guardwell::KProcess;
        QVERIFY(KProcess::checkUrl("HTTPS://a.example/x y"));
        for (const char *url :
             {"", "file:///etc/passwd", "javascript:alert(1)", "a.example", "http:", "ftp://a.example"})
            QVERIFY2(!KProcess::checkUrl(url), url);
    }
};

QUORVANE_TEST_MAIN(TestHostBase)
#include "tst_hostbase.moc"
