/*
 * Tests the dialog that lists an app's packages in groups and reports the chosen one through
 * notifyOpenApp. The rows depend on replies from the local services, so a test sets any special
 * reply before it shows the dialog and then waits for a label to appear. The version comparison is
 * tested on its own from a table.
 */
#include "openplatform.h"

#include "opensdk/chooser/kapppkgchoosedlg.h"
#include "opensdk/chooser/kappversioninfoitem.h"
#include "opensdk/chooser/vavarezoappinfoitemfortestenv.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <QSignalSpy>

using Row = VAvarezoAppInfoItemForTestEnv;

class TestChooser : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_platform.restore(); }

    void versions();
    void groupsAndLaunches();
    void anEntryWithoutAnAddressIsRefused();
    void errorPage_data();
    void errorPage();

private:
    // One object serves the whole class; init() restores it before each test function and each
    // data row.
    OpenPlatform m_platform;
};

void TestChooser::versions()
{
    // A missing part counts as zero, so "1.2" equals "1.2.0", and parts compare as numbers, so
    // "1.10" is above "1.9". Malformed input also gives -1, so only ok tells it from an older
    // version.
    const struct
    {
        const char *a;
        const char *b;
        int order;
        bool ok;
    } cases[] = {
        {"1.2", "1.2.0", 0, true},       {"1.10", "1.9", 1, true},   {"2", "10", -1, true},
        {"0", "0.0.1", -1, true},        {"1..2", "1.2", -1, false}, {"2\n", "1", -1, false},
        {"1.2.3.4.5.6", "1", -1, false}, {"1", "", -1, false},       {"1234567890", "1", -1, false},
    };
    for (const auto &row : cases) {
        // Starts as the opposite of what is expected, so a function that leaves ok untouched
        // fails.
        bool ok = !row.ok;
        QVERIFY2(opensdk::compareVersion(row.a, row.b, &ok) == row.order && ok == row.ok, row.a);
    }
}

void TestChooser::groupsAndLaunches()
{
    KAppPkgChooseDlg dialog(nullptr, "demo", {{"src", "test"}, {"appRunMode", 0}});
    QSignalSpy opened(&dialog, &KAppPkgChooseDlg::notifyOpenApp);
    dialog.show();
    QTRY_VERIFY(labelWith(&dialog, "Online Address"));

    const auto groups = dialog.findChildren<KAppVersionInfoItem *>();
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups[0]->title() + '|' + groups[1]->title(), "Test Address|Audit Address");
    // The gap from the bottom of one group to the top of the next is 14; it is retried because the
    // layout settles later.
    QTRY_COMPARE(groups[2]->y() - groups[1]->y() - groups[1]->height(), 14);
    QVERIFY2(dialog.entries().last().runnable, "a test address runs whatever its script SDK");

    const auto audited = groups[1]->findChildren<Row *>();
    QCOMPARE(audited.size(), 2);
    // The refused row is clicked first, because a successful launch hides the dialog.
    QVERIFY(Mouse::click(audited[1]));
    QDialog *box = visibleDialog("KLiteConfirmDlg");
    QVERIFY(box && labelWith(box, "please upgrade client"));
    clickButton(box, "Confirm");
    QVERIFY(opened.isEmpty() && dialog.isVisible());

    QVERIFY(labelWith(audited[0], "Package Version: 1.5.0"));
    QVERIFY(Mouse::click(audited[0]));
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0][0].value<opensdk::AppLaunchInfo>().hasPackage());
    // The caller's parameters come back with appRunMode changed from 0 to 1 for an audited entry.
    QCOMPARE(opened[0][1].toMap(), (QVariantMap{{"src", "test"}, {"appRunMode", 1}}));
    QVERIFY(!dialog.isVisible());
}

void TestChooser::anEntryWithoutAnAddressIsRefused()
{
    // The value under "url" does not make the entry runnable: it is listed, but a click brings
    // only a message.
    m_platform.answer("/app/packages", R"({"result":{"urls":[{"status":7,"fullpkg":"p.zip","url":"ignored"}]}})");
    KAppPkgChooseDlg dialog(nullptr, "demo");
    dialog.show();
    QTRY_VERIFY(labelWith(&dialog, "online url: "));
    QVERIFY(Mouse::click(dialog.findChild<Row *>()));
    QVERIFY(labelWith(&dialog, "there is no runnable parameter for app"));

    // Signing out must close an open dialog.
    signIn({});
    QTRY_VERIFY(!dialog.isVisible());
}

void TestChooser::errorPage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("message");
    QTest::newRow("only withdrawn entries") << "/app/packages"
                                            << R"({"result":{"urls":[{"status":2}]}})"
                                            << "this app has no validate package";
    // labelWith looks for a part of the text, so whatever follows the status number is not
    // checked.
    QTest::newRow("failed preparation") << "/app/session"
                                        << R"({"status":9})"
                                        << "network error, msg=[QObject respond failed, status = 9";
    QTest::newRow("no cookie") << "/app/session"
                               << "{}"
                               << "no session";
}

void TestChooser::errorPage()
{
    QFETCH(QString, path);
    QFETCH(QString, reply);
    QFETCH(QString, message);
    // Only one path is replaced, so the error comes from that step.
    m_platform.answer(path, reply.toUtf8());
    KAppPkgChooseDlg dialog(nullptr, "demo");
    dialog.show();
    QTRY_VERIFY(labelWith(&dialog, message));
}

QUORVANE_TEST_MAIN(TestChooser)
#include "tst_chooser.moc"
