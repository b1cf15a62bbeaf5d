// The title-bar menu from end to end: a real click on an entry, and what opens.

#include "support/localservices.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/shownapp.h"
#include "support/whenshown.h"

#include <QDesktopServices>
#include <QMenu>

namespace {

// Adds the metadata for the menu's optional entries to a native or web package. The value "page7"
// returns in the feedback request, where it shows that the id was passed on.
TestPackage withEveryEntry(TestPackage package)
{
    // An XPM picture is plain text, so a single black pixel can be written here without an
    // encoder.
    return package.file("code.xpm", "/* XPM */\nstatic char *code[] = {\"1 1 1 1\", \"x c #000000\", \"x\"};\n")
        .meta({{"hasUsedDeclaration", true},
               {"hasReport", true},
               {"hasCustomService", true},
               {"customServiceType", "qrcode"},
               {"customServiceQRCode", "/code.xpm"},
               {"icon_about", "/code.xpm"},
               {"custom_feedback_id", "page7"}});
}

/// Opens the title bar's menu and clicks its entry \a name. A dialog that the entry opens in a loop of its own is done
/// with by then.
bool choose(const ShownApp &app, const QString &name)
{
    // Fetched before the click, as the wait below has to watch this same menu become visible.
    QMenu *menu = app.bar()->findChild<QMenu *>();
    if (!Mouse::click(app.spy("KTitlebar_btnMenu")) || !QTest::qWaitFor([menu] { return menu->isVisible(); }, Patience))
        return false;
    for (QAction *action : menu->actions()) {
        // Entries are told apart by their property and not by their visible text, so the choice
        // does not depend on the wording or language of the menu.
        if (action->property("coll_name") == name)
            return Mouse::click(menu, menu->actionGeometry(action).center());
    }
    // Reached when no entry has this name, so the caller's check fails instead of waiting for a
    // dialog.
    return false;
}

} // namespace

class TestMenuEntries : public QObject
{
    Q_OBJECT

    QList<QUrl> m_openedUrls;

public slots:
    void openUrl(const QUrl &url) { m_openedUrls.append(url); }

private slots:
    void entryOpensItsDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about") << QString("about") << "KAppAboutDlg";
        QTest::newRow("declaration") << QString("declare") << "KAppDeclarationDlg";
        QTest::newRow("customer service") << QString("customerservice") << "KAppQRCodeBox";
        // No feedback service is configured for this row, so a message dialog is expected in place
        // of the page.
        QTest::newRow("feedback without a service") << QString("feedback") << "KLiteContentDlg";
    }

    // The app ends while the dialog is open: by then the menu must be done with the click.
    void entryOpensItsDialog()
    {
        QFETCH(QString, entry);
        const ShownApp app(withEveryEntry(TestPackage("notes").native()));
        QVERIFY(app.ready());
        QString opened;
        const auto watch = whenShown([&](QWidget *window) {
            // The class name is read first, because deleting the app's window may take the dialog
            // with it.
            opened = window->metaObject()->className();
            delete app.window();
        });
        QVERIFY(choose(app, entry));
        // The environment becomes null once the app has ended. That may happen after choose()
        // returns, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!app.env(), Patience);
        QTEST(opened, "dialog");
    }

    // The only test here that counts opened links; nothing empties the list, so the expected count
    // of 1 relies on that.
    void reportOpensItsPage()
    {
        TestHome::current().setConfigValue("domains", QJsonObject{{"report", "https://report.example"}});
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        const ShownApp app(withEveryEntry(TestPackage("notes").native()));
        QVERIFY(app.ready() && choose(app, "report"));
        QTRY_COMPARE_WITH_TIMEOUT(m_openedUrls.size(), 1, Patience);
        // Host and path are compared exactly, while in the query only the app's name matters and
        // other parameters may be present.
        QCOMPARE(m_openedUrls.first().host() + m_openedUrls.first().path(), "report.example/report/front");
        QVERIFY(m_openedUrls.first().query().contains("app_name=notes"));
    }

    void pageTakesTheClickFromEveryoneElse()
    {
        const ShownApp app(withEveryEntry(TestPackage("page").web()));
        const PageDriver page(app);
        // The page has to be listening before the click, or the built-in dialog would open.
        QVERIFY(app.ready() && page.init() && page.listen("AboutClicked"));
        const EventProbe bus(app.env(), "ContainerEvent");
        const auto watch = whenShown([](QWidget *) { QFAIL("a dialog has opened"); });
        QVERIFY(choose(app, "about"));
        QTRY_COMPARE_WITH_TIMEOUT(page.replies("AboutClicked").size(), 1, Patience);
        QVERIFY(page.replies("AboutClicked").first().contains("\"about\""));
        // Checked after the page's reply has arrived, so the click has been handled by then. The
        // container event must not have been sent in addition.
        QCOMPARE(bus.count(), 0);
    }

    void feedbackButtonOpensTheAppsOwnPage()
    {
        // Declared before the app and therefore destroyed after it, so the service can answer for
        // as long as the app runs. Its addresses go into the configuration before the app starts.
        LocalServices services;
        TestHome::current().setConfigValue("domains", services.domains());
        const ShownApp app(withEveryEntry(TestPackage("notes").native()));
        QVERIFY(app.ready());
        // The button is found by its property among all widgets of the bar. If there were none,
        // nothing would be clicked and the wait for a request below would fail.
        for (QWidget *button : app.bar()->findChildren<QWidget *>()) {
            if (button->property("coll_name") == "feedbackButton")
                QVERIFY(Mouse::click(button));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!services.requests("/feedback").isEmpty(), Patience);
        const LocalServices::Request request = services.requests("/feedback").first();
        // The page is the package's custom_feedback_id, and the other two values tell the service
        // where the click came from.
        QCOMPARE(QStringList({request.query("page"), request.query("from"), request.query("position")}),
                 QStringList({"page7", "interface_title", "pc_ocr_feedback"}));
    }
};

QUORVANE_TEST_MAIN(TestMenuEntries)
#include "tst_menuentries.moc"
