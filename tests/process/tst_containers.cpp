/*
 * Opens packaged apps inside the test process and checks the containers that show them, the way
 * they close, and the prompts that add an app to quick access or to the desktop. A test writes a
 * package, opens it with a RunningApp, acts on it through calls from its page or by closing its
 * window, and answers the prompts it finds below that window. What happened is then read back from
 * the telemetry of the test home, the settings, the account store and the desktop folder. These
 * outlive a single test, so init() clears the records, the settings and the desktop, while a test
 * that signs in signs out again at its end.
 */
#include "actions/quickaccess/khalyonprompts.h"
#include "actions/quickaccess/khalyonwebappclosehandler.h"
#include "actions/quickaccess/khalyonwebappexternalaccess.h"
#include "support/eventprobe.h"
#include "support/localservices.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/runningapp.h"
#include "support/testmain.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/apps/quickaccess.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "vorn/config/settings.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QStandardPaths>

// Qt Test runs each private slot as a test, with init() before it and before each of its rows. A
// slot whose name ends in _data supplies the rows of the slot named before that ending.
class TestContainers : public QObject
{
    Q_OBJECT

    static constexpr char DeclinedKey[] =
        "halyonix/halyonwebminipage/tab/defaultguide/shortcut/whetherDonotAddTemporarily";

    TestHome &home() const { return TestHome::current(); }
    // init() deletes this folder with all it holds, so the test run needs a desktop location of
    // its own.
    static QDir desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

    // The name holds a path step and a letter outside ASCII on purpose: joined as it stands to the
    // desktop's path, it would lead out of that folder, and the shortcut test counts the files
    // directly inside it. The package id "tab" is also part of the settings keys that the tests
    // below read and write.
    static TestPackage tabApp(const QJsonObject &openPlatform = {})
    {
        return TestPackage("tab")
            .web()
            .app({{"container", "halyonPage"}, {"name", "../Täb"}})
            .meta({{"appIcon", "icon.svg"}, {"openPlatform", openPlatform}})
            .file("icon.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'/>");
    }

    /// Waits for a shown prompt of that class.
    template <typename Prompt>
    static Prompt *shownPrompt(const RunningApp &app)
    {
        Prompt *prompt = nullptr;
        // Only descendants of the app's window are searched, and hidden ones are passed over,
        // because a prompt that was answered before may still exist as a child. The list is
        // fetched anew on each try, so no pointer is kept from one round to the next.
        const bool found = QTest::qWaitFor([&] {
            const QList<Prompt *> prompts = app.window()->findChildren<Prompt *>();
            const auto shown = std::find_if(prompts.begin(), prompts.end(), [](Prompt *p) { return p->isVisible(); });
            prompt = shown == prompts.end() ? nullptr : *shown;
            return prompt != nullptr;
        });
        return found ? prompt : nullptr;
    }

    /// Waits for a prompt of that class and presses one of its buttons.
    template <typename Prompt>
    static bool answer(const RunningApp &app, int button, bool tick = false)
    {
        // Fails when no such prompt shows up in time. A prompt class used here must contain a
        // check box, as the box is set even when the caller does not care about it. In the offer,
        // button 0 accepts and button 1 declines.
        Prompt *prompt = shownPrompt<Prompt>(app);
        if (!prompt)
            return false;
        // The box is set before the click, since the tick has to be in place when the click is
        // handled. The word "template" is required because the type of prompt depends on a
        // template parameter.
        prompt->template findChild<QCheckBox *>()->setChecked(tick);
        prompt->button(button)->click();
        return true;
    }

    static QStringList texts(const QWidget *prompt)
    {
        // A null prompt gives an empty list, so a search for a text fails in the ordinary way when
        // the prompt never came.
        QStringList texts;
        if (prompt) {
            for (const QLabel *label : prompt->findChildren<QLabel *>())
                texts << label->text();
        }
        return texts;
    }

    /// Accepts the quick-access offer with its box ticked, and dismisses the prompt that follows if it says \a text.
    template <typename Prompt>
    static bool acceptQuickAccess(const RunningApp &app, const QString &text)
    {
        // The order of the conditions is the order of the steps: each is reached only if the one
        // before it held. A second prompt with another text is therefore left open and the result
        // is false.
        return texts(shownPrompt<KHalyonWhetherAddDialog>(app))
                   .contains("Recommended to add small programs to the Velto home page")
               && answer<KHalyonWhetherAddDialog>(app, 0, true) && texts(shownPrompt<Prompt>(app)).contains(text)
               && answer<Prompt>(app, 0);
    }

    // The names of the prompts recorded since the last clearRecords(), in the order in which they
    // were shown, whether or not they are still open.
    QStringList shown() const { return home().telemetry("vas_tabapp_show", "pagename"); }

private slots:
    void init()
    {
        home().clearRecords();
        // The folder is removed and made again, so that each test begins with a desktop that
        // exists and is empty. The settings go too, because a declined offer is remembered there
        // and would silence the offer in a later test.
        desktop().removeRecursively();
        QDir().mkpath(desktop().path());
        vorn::KVersionSettings().remove("halyonix");
    }

    void everyContainerShowsItsAppAndCloses_data()
    {
        QTest::addColumn<QString>("container");
        // Decides both the kind of package that a row installs and the sign by which the test
        // knows that the app has started.
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("withDoc");
        for (const char *name : {"nativeWindow", "jqzWebWindow", "OyxSelectRangeWindow", "nativeMixWebWindow"})
            QTest::newRow(name) << name << false << false;
        for (const char *name :
             {"halyonPage", "webWindow", "DocTaskpanel", "MainwindTaskpanel", "halyonNewWebPage", "WebModelLessWindow"})
            QTest::newRow(name) << name << true << false;
        QTest::newRow("withDoc") << "DocTaskpanel" << true << true;
    }

    void everyContainerShowsItsAppAndCloses()
    {
        QFETCH(QString, container);
        QFETCH(bool, web);
        QFETCH(bool, withDoc);
        TestPackage package("any");
        (web ? package.web() : package.native()).app({{"container", container}, {"withDoc", withDoc}});

        RunningApp app(package);
        QVERIFY(app.launched());
        QVERIFY(app.window()->isVisible());
        // A web app has started when its page answers a call and the page type is reported; a
        // native one has no page to ask, so the telemetry has to say it.
        if (web) {
            PageDriver page(app);
            QVERIFY(page.init());
            QVERIFY(page.call("builtin.application.getSkin").contains("skin"));
            QTRY_COMPARE(app.env()->queryProperty("pageType"), QVariant(2));
        } else {
            QVERIFY(home().telemetry("vas_apprun_monitor", "result").contains("success, launch end"));
        }
        app.window()->close();
        // The environment goes some time after the window has closed, hence the repeated check. It
        // turning null is the sign that the app has ended.
        QTRY_VERIFY(!app.env());
    }

    // A page that does not finish gives way in the app's own time, whatever holds it: to itself once its document is
    // there, else to the error page, and to itself again should it come after all.
    void everyContainerGivesWayToAPageThatDoesNotEnd_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("withDoc");
        QTest::addColumn<bool>("newWeb");
        QTest::addColumn<QString>("held");
        const struct
        {
            const char *row;
            const char *container;
            bool withDoc;
            bool newWeb;
        } containers[] = {
            {"webWindow", "webWindow", false, false},    {"newweb", "webWindow", false, true},
            {"halyonPage", "halyonPage", false, false},  {"halyonNewWebPage", "halyonNewWebPage", false, false},
            {"task pane", "DocTaskpanel", false, false}, {"withDoc", "DocTaskpanel", true, false},
        };
        for (const auto &entry : containers) {
            // Each of the six containers meets both obstacles, which makes twelve rows, such as
            // "newweb, a server that never answers".
            for (const auto &[what, held] : {std::pair("a picture that never comes", "/picture"),
                                             std::pair("a server that never answers", "/page")}) {
                QTest::addRow("%s, %s", entry.row, what)
                    << entry.container << entry.withDoc << entry.newWeb << QString(held);
            }
        }
    }

    void everyContainerGivesWayToAPageThatDoesNotEnd()
    {
        QFETCH(QString, container);
        QFETCH(bool, withDoc);
        QFETCH(bool, newWeb);
        QFETCH(QString, held);
        LocalServices services;
        services.answer("/page", "<p>Page<img src='/picture'>", 200, "text/html");
        services.answer("/picture", "", 200, "image/png");
        // Holding "/picture" lets the document through but keeps the load from finishing; holding
        // "/page" leaves the app without a document.
        services.hold(held);
        home().setConfigValue("webDomains", QJsonArray{".maker.localhost"});
        const bool hasDocument = held == "/picture";
        // Long enough for the document to come first, on a busy machine too.
        const int timeoutMs = hasDocument ? 4000 : 300;

        TestPackage package("slow");
        package.web()
            .app({{"container", container}, {"withDoc", withDoc}})
            .meta({{"weburl", services.url("/page").replace("127.0.0.1", "app.maker.localhost")},
                   {"loadTimeoutInterval", timeoutMs},
                   {"apptype", newWeb ? "newweb" : ""}});
        RunningApp app(package);
        QVERIFY(app.launched());
        const auto pageType = [&app] { return app.env()->queryProperty("pageType").toInt(); };
        // With the picture held, the page must be shown once its 4000 ms are over; with the page
        // itself held, the error page must appear after 300 ms.
        QTRY_COMPARE_WITH_TIMEOUT(pageType(), int(hasDocument ? appframework::PG_WebPane : appframework::PG_ErrorPane),
                                  Patience);
        // The late answer now arrives. For a held "/page" this must turn the error page back into
        // the web page; for a held "/picture" the web page simply has to stay.
        services.release(held);
        QTRY_COMPARE_WITH_TIMEOUT(pageType(), int(appframework::PG_WebPane), Patience);
        app.window()->close();
        QTRY_VERIFY(!app.env());
    }

    void anAppCanHoldItsPaneOpenButNotForEver()
    {
        RunningApp app(TestPackage("held").native().app({{"container", "OyxSelectRangeWindow"}}));
        // Must exist before the first close, or that question would go uncounted.
        const EventProbe questions(app.env(), "QueryClose");
        QVERIFY(!app.window()->close());
        QVERIFY(!app.window()->close());
        // Two refused closes have asked twice. The third attempt has to succeed, whatever the app
        // would like.
        QCOMPARE(questions.count(), 2);
        QVERIFY(app.window()->close());
    }

    void aPagePinsItsAppToQuickAccess()
    {
        // The file has to be written before reload(), which makes the store take up the two
        // accounts.
        home().write("accounts.json", R"({"users": [{"id": "42", "name": "Demo"}, {"id": "43", "name": "Other"}]})");
        KLocalAccountStore::instance()->reload();
        RunningApp app(tabApp());
        PageDriver page(app);
        QVERIFY(page.init());

        page.call("halyon.createQuickAccess");
        // Nobody is signed in yet, so the page's request leads to the login question. Button 1
        // turns it down; button 0, further below, goes on to the login dialog.
        QVERIFY(answer<KHalyonWhetherLogInDialog>(app, 1));
        QCOMPARE(shown(), QStringList("notloginhint"));
        page.call("halyon.createQuickAccess");
        QVERIFY(answer<KHalyonWhetherLogInDialog>(app, 0));
        QCOMPARE(shown().last(), "loginaccount");
        // The login dialog opens on its own time and has to be active before it can be closed.
        QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeWindow()));
        QApplication::activeWindow()->close();

        home().clearRecords();
        QVERIFY(KLocalAccountStore::instance()->signIn("42"));
        // Both rounds end in the same class of prompt; only the recorded names tell them apart.
        // The first round pins the app, the second finds it pinned already.
        for (int i = 0; i < 2; ++i) {
            page.call("halyon.createQuickAccess");
            QVERIFY(answer<KHalyonAlreadyAddDialog>(app, 0));
        }
        QCOMPARE(shown(), (QStringList{"addtofastaccesssuccess", "addedtofastaccess"}));
        QCOMPARE(QuickAccess::pinnedApps(), QStringList("tab"));
        QVERIFY(KLocalAccountStore::instance()->signIn("43"));
        // Pins belong to an account: what was pinned under 42 must not appear under 43.
        QCOMPARE(QuickAccess::pinnedApps(), QStringList());
        QVERIFY(KLocalAccountStore::instance()->signOut());
    }

    // The host tells every app of the process each answer, so each must take only the answer to its own question.
    void twoAppsAskingAtOnceGetTheirOwnAnswers()
    {
        home().write("accounts.json", R"({"users": [{"id": "42", "name": "Demo"}]})");
        KLocalAccountStore::instance()->reload();
        QVERIFY(KLocalAccountStore::instance()->signIn("42"));
        QVERIFY(QuickAccess::pin("pinned"));

        KHalyonWebAppExternalAccess pinned("pinned", "Pinned", {}, {}, {}, {});
        KHalyonWebAppExternalAccess other("other", "Other", {}, {}, {}, {});
        // Both spies are set up before either question is asked, so no answer can be missed.
        const QSignalSpy pinnedAnswers(&pinned, &KHalyonWebAppExternalAccess::notifyWhetherQuickAccessCreated);
        const QSignalSpy otherAnswers(&other, &KHalyonWebAppExternalAccess::notifyWhetherQuickAccessCreated);
        // Both questions go out before events are processed again, so that they are open at the
        // same time.
        QVERIFY(pinned.checkQuickAccessCreated() && other.checkQuickAccessCreated());
        QTRY_VERIFY(!pinnedAnswers.isEmpty() && !otherAnswers.isEmpty());
        // The whole list is compared, not just its first entry, so that an app which also took the
        // other's answer would fail with two entries.
        QCOMPARE(QList<QVariantList>(pinnedAnswers), QList<QVariantList>{{true}});
        QCOMPARE(QList<QVariantList>(otherAnswers), QList<QVariantList>{{false}});
        QVERIFY(KLocalAccountStore::instance()->signOut());
    }

    void aPagePinsItsAppToTheDesktop()
    {
        RunningApp app(tabApp());
        PageDriver page(app);
        QVERIFY(page.init());
        for (int i = 0; i < 2; ++i) {
            page.call("halyon.createShortcut");
            QVERIFY(answer<KHalyonAlreadyAddDialog>(app, 0));
        }
        QCOMPARE(shown(), (QStringList{"addtodesktopsuccess", "addedtodesktop"}));
        // The second request must find the shortcut of the first and must not add another file.
        QCOMPARE(desktop().entryList(QDir::Files).size(), 1);
    }

    void theCloseTimeOfferPausesForSevenDays()
    {
        const TestPackage package = tabApp({{"defaultGuide", "shortcut"}});
        // A tick, true or false, means that an offer is expected and is declined with the box in
        // that state. Without a value no offer is expected, and the app has to go by itself.
        const auto closeWith = [&](std::optional<bool> tick) {
            RunningApp app(package);
            app.window()->close();
            return (!tick || answer<KHalyonWhetherAddDialog>(app, 1, *tick))
                   && QTest::qWaitFor([&] { return !app.env(); });
        };
        const auto declinedHoursAgo = [](int hours) {
            // The long long factor keeps the product from overflowing: 1000 hours are 3600000000
            // ms, too many for a 32-bit int.
            vorn::KVersionSettings().setValue(DeclinedKey, QDateTime::currentMSecsSinceEpoch() - hours * 3600000LL);
        };

        // Declining without the tick starts the pause. After 167 hours it still holds, after 169
        // hours the offer returns, and that one is declined with the tick. From then on even a
        // mark 1000 hours old brings no offer back, which leaves two offers in all.
        QVERIFY(closeWith(false));
        QVERIFY(closeWith({}));
        declinedHoursAgo(7 * 24 - 1);
        QVERIFY(closeWith({}));
        declinedHoursAgo(7 * 24 + 1);
        QVERIFY(closeWith(true));
        declinedHoursAgo(1000);
        QVERIFY(closeWith({}));
        QCOMPARE(shown().count("recommendaddtodesktop"), 2);
    }

    void anAcceptedOfferClosesOnlyAfterSuccess()
    {
        // The icon "late.svg" does not exist yet, which makes the first attempt to create the
        // shortcut fail.
        const TestPackage package = tabApp({{"defaultGuide", "shortcut"}, {"shortcutIcon", "late.svg"}});
        RunningApp app(package);
        app.window()->close();
        QVERIFY(answer<KHalyonWhetherAddDialog>(app, 0, true));
        QVERIFY(answer<KHalyonFailAddDialog>(app, 0));
        QCOMPARE(home().telemetry("vas_tabapp_error", "type"), QStringList("addtodesktop_error"));
        // A failed attempt must leave the app open, so that the user can try again.
        QVERIFY(app.window()->isVisible());

        QVERIFY(QFile::copy(package.folder() + "/icon.svg", package.folder() + "/late.svg"));
        app.window()->close();
        // That the offer comes again shows that the box ticked at the first, accepted offer was
        // not remembered.
        QVERIFY(answer<KHalyonWhetherAddDialog>(app, 0));
        QVERIFY(answer<KHalyonAlreadyAddDialog>(app, 0));
        QTRY_VERIFY(!app.env());

        RunningApp again(package);
        // With the shortcut in place, a fresh run of the app closes without an offer.
        again.window()->close();
        QTRY_VERIFY(!again.env());
    }

    // No close starts the quick-access offer, so its handler is driven here from the decision on.
    void theQuickAccessOfferWorksWhenDrivenDirectly()
    {
        const QString settings = "halyonix/halyonwebminipage/tab/defaultguide/quickaccess/";
        home().write("accounts.json", R"({"users": [{"id": "42", "name": "Demo"}]})");
        KLocalAccountStore::instance()->reload();
        const RunningApp app(tabApp({{"defaultGuide", "quickaccess"}}));
        QVERIFY(app.launched());
        // Plays one close with a handler of its own: pinned is the reply to whether the app is in
        // quick access already, and walk answers the prompts. The result is the handler's
        // decision, or empty if the walk failed or there was not exactly one decision.
        const auto offer = [&](bool pinned, const std::function<bool()> &walk) -> std::optional<bool> {
            KHalyonWebAppCloseHandler handler(nullptr, app.env());
            const QSignalSpy answers(&handler, &KHalyonWebAppCloseHandler::notifyCloseResult);
            if (!handler.shouldCloseAtOnce())
                return {};
            handler.onNotifyWhetherQuickAccessCreated(pinned);
            if (!walk() || !QTest::qWaitFor([&] { return !answers.isEmpty(); }))
                return {};
            return answers.count() == 1 ? std::optional(answers.first().first().toBool()) : std::nullopt;
        };
        // An app that is pinned already closes without a prompt.
        QCOMPARE(offer(true, [] { return true; }), true);
        QCOMPARE(shown(), QStringList());

        // No account has signed in yet in this test, so the accepted offer ends in the failure
        // prompt and the app must not close.
        QCOMPARE(offer(false,
                       [&] {
                           return acceptQuickAccess<KHalyonFailAddDialog>(
                               app, "Operation is abnormal, please return and try again");
                       }),
                 false);
        QCOMPARE(home().telemetry("vas_tabapp_error", "type"), QStringList("addtofastaccess_error"));

        QVERIFY(KLocalAccountStore::instance()->signIn("42"));
        // The test of the page's own request pins "tab" under the same account, and init() does
        // not undo pins.
        QuickAccess::unpin("tab");
        QCOMPARE(offer(false,
                       [&] {
                           return acceptQuickAccess<KHalyonAlreadyAddDialog>(
                               app, "You can find the added applet in home > quick access");
                       }),
                 true);
        QVERIFY(QuickAccess::pinnedApps().contains("tab"));
        QVERIFY(KLocalAccountStore::instance()->signOut());
        QCOMPARE(shown(),
                 (QStringList{"recommendaddtofastaccess", "recommendaddtofastaccess", "addtofastaccesssuccess"}));
        QCOMPARE(home().telemetry("vas_tabapp_click", "buttonname"),
                 (QStringList{"addtofastaccess", "addtofastaccess"}));
        QCOMPARE(home().telemetry("vas_tabapp_show", "appid"), (QStringList{"tab", "tab", "tab"}));
        // The ticked box counts only when the offer is declined.
        QVERIFY(!vorn::KVersionSettings().contains(settings + "whetherNoLongerPrompt"));

        QCOMPARE(offer(false, [&] { return answer<KHalyonWhetherAddDialog>(app, 1, true); }), true);
        QCOMPARE(vorn::KVersionSettings().value(settings + "whetherNoLongerPrompt"), "true");
        QVERIFY(vorn::KVersionSettings().value(settings + "whetherDonotAddTemporarily").toLongLong() > 0);
        // The walk answers nothing here, so the close succeeds only if the remembered tick keeps
        // the offer away. The count of three stands for two accepted offers and one declined.
        QCOMPARE(offer(false, [] { return true; }), true);
        QCOMPARE(shown().count("recommendaddtofastaccess"), 3);
    }
};

// The class is declared in a source file, so the output of moc has to be included after it.
QUORVANE_TEST_MAIN(TestContainers)
#include "tst_containers.moc"
