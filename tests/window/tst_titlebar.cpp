/*
 * Checks the title bar as a user and a host would meet it: which entries the metadata and
 * configuration give, what clicks publish, and what gives way when the window is narrow. Most
 * tests write a package from JSON, open it in a ShownApp and then look widgets up by property,
 * object or class name. The configuration lives in a TestHome shared by the tests, so it has to be
 * set before the app is constructed. The last two tests build a bare bar instead, to which initUi
 * is applied before anything else.
 */
#include "support/shownapp.h"

#include "support/keyboard.h"
#include "support/patience.h"
#include "window/titlebar/kaiupgradevipbtn_tmx.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QScreen>

namespace {

// Red right up to the edges, so a transparent corner in the finished icon can only come from the
// bar's own cutting.
const QByteArray RedSquare = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8' width='96' height='96'>"
                             "<rect width='8' height='8' fill='#ff0000'/></svg>";

// Each package carries red.svg, so metadata can refer to "/red.svg" while another path stands for
// a missing file. JSON that does not parse turns into an empty object, so a typing mistake in a
// row would test the defaults without complaint.
TestPackage packageWith(const QByteArray &meta)
{
    return TestPackage("bar").native().meta(QJsonDocument::fromJson(meta).object()).file("red.svg", RedSquare);
}

// Returns the first widget under the bar whose coll_name property matches, or null when there is
// none; the subtitle test relies on the null to prove absence.
QWidget *named(const ShownApp &app, const QString &name)
{
    for (QWidget *widget : app.bar()->findChildren<QWidget *>()) {
        if (widget->property("coll_name") == name)
            return widget;
    }
    return nullptr;
}

// Looks at direct children only, so that a menu belonging to a widget deeper in the bar is not
// taken for the main one. The result can be null.
QMenu *menuOf(const ShownApp &app)
{
    return app.bar()->findChild<QMenu *>({}, Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTitlebar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so settings and telemetry
    // from one row do not reach the next.
    void init()
    {
        TestHome::current().setConfig({{"language", "en_US"}});
        TestHome::current().clearRecords();
    }

    // The items column lists the expected entry types in menu order, joined by spaces. An empty
    // string means that the menu button itself must be hidden.
    void menuFollowsMetadata_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("items");
        const auto row = [](const char *name, QByteArray meta, QByteArray config, QString items) {
            QTest::newRow(name) << meta << config << items;
        };
        row("default", "{}", "{}", "feedback about");
        // Two customer entries go in but one comes out: the entry without a name is dropped, and
        // "own" stands ahead of the built-in ones.
        row("everything", R"({"hasUsedDeclaration": true, "hasReport": true, "hasCreateShortcut": true,
                "hasCustomService": true, "customServiceType": "qrcode", "customServiceQRCode": "/red.svg",
                "titlebar": {"menus": {"customer": [{"text": "no name"}, {"name": "own", "text": "Own"}]}}})",
            R"({"switches": {"TitleBarSeparatorItem": true}})",
            "own declare customerservice feedback report shortcut separator about");
        // The package has no file /x, so the customer service entry is left out although it is
        // asked for. With the about entry switched off too, feedback is all that remains.
        row("missing code", R"({"hasCustomService": true, "customServiceType": "qrcode", "customServiceQRCode": "/x"})",
            R"({"switches": {"TitleBarAboutMenuItem": false}})", "feedback");
        // Under the international switch the about entry depends on the language: it is gone for
        // zh_TW and present for zh_CN.
        row("international", "{}", R"({"language": "zh_TW", "switches": {"I18nVersion": true}})", "feedback");
        row("international, zh_CN", "{}", R"({"language": "zh_CN", "switches": {"I18nVersion": true}})",
            "feedback about");
        row("nomenu", R"({"nomenu": true})", "{}", "");
        row("hidden by the host", "{}", R"({"hiddenEntries": ["app/bar/title_menu"]})", "");
    }

    void menuFollowsMetadata()
    {
        QFETCH(QByteArray, meta);
        QFETCH(QByteArray, config);
        QFETCH(QString, items);
        TestHome::current().setConfig(QJsonDocument::fromJson(config).object());
        const ShownApp app(packageWith(meta));

        // The entries are made as the menu first opens.
        QMenu *const menu = menuOf(app);
        // Rows without a menu button skip the opening; their list of names then stays empty and
        // matches the empty items column.
        if (menu && app.spy("KTitlebar_btnMenu")->isVisible()) {
            QVERIFY(menu->actions().isEmpty());
            QVERIFY(Mouse::click(app.spy("KTitlebar_btnMenu")));
            QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), Patience);
            menu->close();
        }
        QStringList names;
        for (const QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            names << action->property("__prop_menuitem_type__").toString();
            // Asking for a pixmap catches an icon that was set but cannot be drawn, which a check
            // for a null icon alone could miss.
            if (action->property("coll_name").isValid())
                QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(names.last()));
        }
        QCOMPARE(names.join(' '), items);
        QCOMPARE(app.spy("KTitlebar_btnMenu")->isVisible(), !items.isEmpty());
    }

    void clicksPublishOnceEvenAfterAReload()
    {
        // The menu text is a three-part string split by @, and the check below expects it to
        // appear as "Create desktop shortcut" rather than as written.
        const ShownApp app(packageWith(R"({"hasReport": true, "titlebar": {
            "menus": {"customer": [{"name": "export", "text": "KTitlebarPrivate@ignored@Create Lnk"}]},
            "actions": {"customer": {"name": "share", "text": "Share", "icon": "/red.svg"}},
            "subwidget": {"text": "A document"}}})"));
        QVERIFY(app.ready());
        // Counted before the reload and compared after it: a bar that added its widgets again
        // without removing the old ones would come out larger.
        const int widgetCount = app.bar()->findChildren<QWidget *>().size();
        const EventProbe ready(app.env(), "AppMainWindowReady");
        app.env()->transferEvent("AppFramework_Reload_Plugin", {});
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(app.bar()->findChildren<QWidget *>().size(), widgetCount);

        // Made after the reload, so the payloads hold just what the clicks below publish.
        const EventProbe events(app.env(), "ContainerEvent");
        const EventProbe ownReport(app.env(), "ReportClicked"); // takes the place of the built-in page
        QMenu *menu = menuOf(app);
        // The menu holds export, feedback, report and about in that order, so 0 is the customer
        // entry and 2 is the report.
        for (const int item : {0, 2}) {
            QVERIFY(Mouse::click(app.spy("KTitlebar_btnMenu")));
            QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), Patience);
            QCOMPARE(menu->actions().first()->text(), "Create desktop shortcut");
            // QRect::right() is the last column inside the rectangle; one pixel of overhang is
            // tolerated.
            QVERIFY(menu->geometry().right() <= app.window()->geometry().right() + 1);
            QVERIFY(Mouse::click(menu, menu->actionGeometry(menu->actions().at(item)).center()));
            QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), Patience);
        }
        QWidget *share = named(app, "share");
        QVERIFY(Mouse::click(share));
        QVERIFY(Mouse::click(named(app, "subtitle")));

        // Compared as a whole, so order and content count as well as number: four clicks, four
        // payloads. A handler connected a second time by the reload would put an extra entry
        // between them.
        const QList<QVariantMap> expected{
            {{"event", "MenuClicked"}, {"name", "export"}},
            {{"event", "ReportClicked"}, {"name", "report"}},
            {{"event", "ActionClicked"},
             {"name", "share"},
             {"pos", share->mapTo(app.window(), share->rect().bottomLeft())}},
            {{"event", "ActionClicked"}, {"name", "subtitle"}},
        };
        QTRY_COMPARE_WITH_TIMEOUT(events.payloads, expected, Patience);
        // Only the first two records are compared, since the list may go on after them.
        QCOMPARE(TestHome::current().telemetry("vas_vortal_assistmenu", "name").mid(0, 2),
                 QStringList({"export", "report"}));
    }

    void menuButtonLosesItsHighlightWithItsMenu()
    {
        const ShownApp app(packageWith(R"({"hasReport": true})"));
        QVERIFY(app.ready());
        QWidget *button = app.spy("KTitlebar_btnMenu");
        QMenu *menu = menuOf(app);
        // What the screen shows, since the button's own state can be right while its picture is not.
        const auto onScreen = [button] {
            const QPoint corner = button->mapToGlobal(QPoint());
            return button->screen()->grabWindow(0, corner.x(), corner.y(), button->width(), button->height()).toImage();
        };
        // The reference picture must be taken with the pointer off the button, or the hover look
        // would count as the plain one.
        QVERIFY(Mouse::moveTo(app.window()));
        QTRY_VERIFY_WITH_TIMEOUT(!button->underMouse(), Patience);
        const QImage plain = onScreen();

        QVERIFY(Mouse::click(button));
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), Patience);
        // Proves that the highlight really reached the screen; without this the final comparison
        // could pass on a button that never changed.
        QTRY_VERIFY_WITH_TIMEOUT(onScreen() != plain, Patience);
        // The pointer leaves the button before Escape, so that a highlight left behind cannot be
        // put down to hovering.
        QVERIFY(Mouse::moveTo(menu));
        QVERIFY(Keyboard::press(menu, "Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), Patience);
        QVERIFY(Mouse::moveTo(app.window()));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), plain, Patience);
    }

    void titleAndIcon()
    {
        // The centre pixel shows that the icon was drawn, and the corner pixel whether it was cut:
        // alpha 255 with icon_not_cut set, 0 without it.
        for (const bool keepCorners : {false, true}) {
            const ShownApp app(packageWith(R"({"icon_title": "/red.svg", "titlebar": {"appName": "Other name"}})")
                                   .meta({{"icon_not_cut", keepCorners}}));
            QCOMPARE(app.window()->windowTitle(), "Other name");
            QCOMPARE(app.spy("KTitlebar_lblTitle")->property("text").toString(), "Other name");
            const QImage icon = app.spy("KTitlebar_lblIcon")->property("pixmap").value<QPixmap>().toImage();
            QCOMPARE(icon.size(), QSize(24, 24));
            QCOMPARE(icon.pixelColor(12, 12), QColor(Qt::red));
            QCOMPARE(icon.pixelColor(0, 0).alpha(), keepCorners ? 255 : 0);
        }
    }

    void laterActionsStandFurtherLeftAndNothingIsClipped()
    {
        const ShownApp app(packageWith(R"({"custom_feedback_id": "7", "minimize": false, "titlebar": {"actions":
            {"customer": [{"name": "first", "text": "First"}, {"text": "x"}, {"name": "second", "text": "Second"}]}}})"));
        QVERIFY(app.ready());
        QVERIFY(!app.spy("KTitlebar_btnMinize")->isVisible());
        int previous = 0;
        // Walks the buttons from left to right. The metadata lists "first" before "second", yet
        // "second" must stand further left; each button has to start no earlier than the previous
        // one's right edge and have at least the width it asks for.
        for (const char *name : {"second", "first", "feedbackButton"}) {
            const QWidget *button = named(app, name);
            QVERIFY2(button->x() >= previous && button->width() >= button->sizeHint().width(), name);
            previous = button->geometry().right();
        }
        QVERIFY(named(app, "assistmenu")->x() > previous);
    }

    void offersGiveWayToTheTitleInANarrowWindow()
    {
        TestHome::current().setConfigValue("adverts",
                                           QJsonObject{{"promotion", QJsonObject{{"text", "Spring sale"}}},
                                                       {"advert", QJsonObject{{"text", "Try the templates"}}}});
        const ShownApp app(packageWith(R"({"resize": true, "titlebar": {"appName": "Counting sheep"}})"));
        QVERIFY(app.ready());
        QWidget *const title = app.spy("KTitlebar_lblTitle");
        QWidget *const icon = app.spy("KTitlebar_lblIcon");
        // The offers appear some time after the window is ready. The advert is added last, so once
        // it is found the promotion can be looked up without waiting.
        QTRY_VERIFY(app.find<QWidget>("billowad_advert"));
        QWidget *const promotion = app.find<QWidget>("billowad_promotion");
        QWidget *const advert = app.find<QWidget>("billowad_advert");

        // Holds at any width the test tries: the title keeps room for three letters and an
        // ellipsis, the icon keeps its 24 pixels, and an offer is either shown in full or not at
        // all.
        const auto check = [&](int width) {
            app.window()->resize(width, 600);
            QTRY_COMPARE(app.window()->width(), width);
            QTRY_VERIFY(title->width() >= title->fontMetrics().horizontalAdvance("Cou…"));
            QCOMPARE(icon->width(), 24);
            for (const QWidget *offer : {promotion, advert})
                QVERIFY(!offer->isVisible() || offer->width() >= offer->sizeHint().width());
            // The one added last, farthest from the window buttons, goes first.
            QVERIFY(advert->isHidden() || promotion->isVisible());
            // Both edges have to be in the bar's coordinates, and the advert may sit inside
            // another widget, hence the way through global positions. A hidden advert has no
            // position worth comparing.
            QVERIFY(title->geometry().right() < app.bar()->mapFromGlobal(advert->mapToGlobal({})).x()
                    || advert->isHidden());
        };
        check(1100);
        QVERIFY(promotion->isVisible() && advert->isVisible());
        check(520);
        // The offers give way as the bar lays itself out again, which can come a pass of the event loop after the title
        // has its room.
        QTRY_VERIFY_WITH_TIMEOUT(advert->isHidden(), Patience);
        // Widening again shows that the offers were merely hidden and come back once there is
        // room.
        check(1100);
        QVERIFY(promotion->isVisible() && advert->isVisible());
    }

    void theAccountGivesWayToTheTitleInANarrowWindow()
    {
        const ShownApp app(packageWith(R"({"resize": true, "titlebar": {"appName": "Counting sheep"}})"));
        QVERIFY(app.ready());
        QWidget *const title = app.spy("KTitlebar_lblTitle");
        QWidget *account = nullptr;
        for (QWidget *widget : app.bar()->findChildren<QWidget *>()) {
            // Matches on the start of the class name, so a variant with a suffix is found as well.
            if (QByteArray(widget->metaObject()->className()).startsWith("KTitlebarUserWidget"))
                account = widget;
        }
        QVERIFY(account);
        const int narrowest = app.window()->minimumWidth();
        // At the minimum width the account must be gone, and at 1100 it must be back; the last
        // comparison in the loop is true for the second width alone.
        for (const int width : {narrowest, 1100}) {
            app.window()->resize(width, 600);
            QTRY_COMPARE(app.window()->width(), width);
            QTRY_VERIFY(title->width() >= title->fontMetrics().horizontalAdvance("Cou…"));
            QCOMPARE(app.spy("KTitlebar_lblIcon")->width(), 24);
            QVERIFY(!account->isVisible() || account->width() >= account->sizeHint().width());
            QCOMPARE(account->isVisible(), width > narrowest);
        }
    }

    void accountArea_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("shown");
        const QByteArray none = "{}";
        const QByteArray off = R"({"userCenter": false})";
        const QByteArray tmx = R"({"switches": {"CommercialCategory/isTmxVersion": true}})";
        QTest::newRow("default") << none << none << true;
        QTest::newRow("switched off") << off << none << false;
        // The metadata turns off userCenter, but with the tmx switch on that key is not the one
        // consulted, so the area stays. The next row turns it off through userCenter_tmx.
        QTest::newRow("tmx has its own key") << off << tmx << true;
        QTest::newRow("tmx, switched off") << QByteArray(R"({"userCenter_tmx": false})") << tmx << false;
        QTest::newRow("hidden by the host")
            << none << QByteArray(R"({"hiddenEntries": ["entry/appwindow_titlebar_usercenter/bar"]})") << false;
    }

    void accountArea()
    {
        QFETCH(QByteArray, meta);
        QFETCH(QByteArray, config);
        TestHome::current().setConfig(QJsonDocument::fromJson(config).object());
        const ShownApp app(packageWith(meta));
        const QWidgetList widgets = app.bar()->findChildren<QWidget *>();
        // This asks whether the widget exists at all, not whether it is visible, and QTEST
        // compares the answer with the row's "shown" column.
        QTEST(std::any_of(widgets.begin(), widgets.end(),
                          [](const QWidget *widget) {
                              return QByteArray(widget->metaObject()->className()).startsWith("KTitlebarUserWidget");
                          }),
              "shown");
    }

    void subtitleIsElidedToAThirdOfTheBar()
    {
        const ShownApp app(packageWith(R"({"resize": true, "titlebar": {"subwidget": {"tips": "no text"}}})"));
        QVERIFY(app.ready());
        // A subwidget that has tips but no text makes no subtitle.
        QVERIFY(!named(app, "subtitle"));

        // Sixty characters, too long for the bar's share, with distinct ends so that the check
        // below can tell that the middle was cut and both ends kept.
        const QString text = "Start " + QString(50, 'm') + " end";
        app.container()->titlebar()->setTitleWidget(text, "tip", {}, true);
        const auto shown = [&] { return named(app, "subtitle")->property("text").toString(); };
        QVERIFY(shown().startsWith("Start") && shown().contains("…") && shown().endsWith("end"));
        // The bar hands back the full text, so eliding must touch the label and not the stored
        // title.
        QCOMPARE(app.container()->titlebar()->title(), text);

        // In a wider bar the same text must show more characters, which fails if it is elided once
        // and never again.
        const int length = shown().size();
        app.window()->resize(1400, 600);
        QTRY_VERIFY(shown().size() > length);
    }

    void actionWidgetsTakeASeparatorUnlessRefused()
    {
        KAppTitlebar bar(nullptr);
        bar.initUi({});
        const auto separators = [&bar] {
            const QWidgetList widgets = bar.findChildren<QWidget *>();
            return std::count_if(widgets.begin(), widgets.end(), [](const QWidget *widget) {
                return qstrcmp(widget->metaObject()->className(), "KTitlebarSeparator") == 0;
            });
        };

        auto *first = new QLabel("first");
        bar.addWidgetEx(first, {});
        // Empty options already bring a separator, so the count runs 1, then still 1 for the
        // refusal, then 2 for a null widget, which adds a separator by itself.
        QCOMPARE(separators(), 1);
        bar.addWidgetEx(new QLabel("second"), {{"withSeparator", false}});
        QCOMPARE(separators(), 1);
        bar.addWidgetEx(nullptr, {{"withSeparator", true}});
        QCOMPARE(separators(), 2);
        // The label ends up two levels below the bar, inside a wrapper, and so is destroyed along
        // with it.
        QCOMPARE(first->parentWidget()->parentWidget(), &bar);
    }

    void upgradeButtonsShowOnlyWhenEnabled()
    {
        QWidget window;
        KAppTitlebar bar(&window);
        bar.initUi({});
        bar.resize(700, 52);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, Patience));
        auto *button = bar.findChild<KAiUpgradeVipBtn_tmx *>();
        const QSignalSpy shown(&bar, &KTitlebar::ShowAiUpgrade_tmx);
        const QSignalSpy hovered(&bar, &KTitlebar::AiUpgradeHover_tmx);
        const QSignalSpy clicked(&bar, &KTitlebar::UpgradeVip);

        // Visibility asked for before the feature is enabled neither shows the button nor adds to
        // the count checked below.
        bar.setUpgradeVisible(true);
        QVERIFY(!button->isVisible());
        bar.setAiUpgradeEnabled(true);
        for (const bool visible : {true, true, false, true})
            bar.setUpgradeVisible(visible);
        // Of the four calls, the first and the last turn a hidden button into a shown one;
        // repeating true while it is visible must not signal again.
        QCOMPARE(shown.count(), 2);

        QVERIFY(Mouse::click(button));
        // Moving to a corner of the bar takes the pointer off the button, which brings the second
        // hover signal, the one whose "show" is false.
        QVERIFY(Mouse::moveTo(&bar, {5, 5}));
        QTRY_VERIFY_WITH_TIMEOUT(hovered.count() >= 2 && clicked.count() == 1, Patience);
        QVERIFY(hovered.first().first().toMap().value("show").toBool());
        const QVariantMap left = hovered.last().first().toMap();
        QVERIFY(!left.value("show").toBool());
        QCOMPARE(left.value("AiUpgrade").value<KAiUpgradeVipBtn_tmx *>(), button);
    }
};

QUORVANE_TEST_MAIN(TestTitlebar)
#include "tst_titlebar.moc"
