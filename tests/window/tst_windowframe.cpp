#include "support/shownapp.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "tuzlite/appframework/containerfactory.h"
#include "tuzlite/ui/frame/knchittestevent.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"
#include "window/frame/sizestring.h"
#include "window/pages/kloadingclientwidget.h"
#include "window/pages/kloadingfailedclientwidget.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

class TestWindowFrame : public QObject
{
    Q_OBJECT

    static QSize screenSize() { return QGuiApplication::primaryScreen()->availableSize(); }

private slots:
    void init() { TestHome::current().clearRecords(); }

    void sizeStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        const QSize fallback(7, 9);
        QTest::newRow("plain") << "640,480" << QSize(640, 480);
        QTest::newRow("first and last") << "800,600,700" << QSize(800, 700);
        QTest::newRow("one number") << "1024" << fallback;
        QTest::newRow("no height") << "800," << fallback;
        QTest::newRow("words") << "wide,600" << fallback;
        QTest::newRow("negative") << "-800,600" << fallback;
        QTest::newRow("absurd") << "2147483647,1" << QSize(8192, 1);
    }

    void sizeStrings()
    {
        QFETCH(QString, text);
        QTEST(parseSizeString(text, {7, 9}), "size");
    }

    void hostHasOneModalWindowAtATime()
    {
        const TestPackage second = TestPackage("second").native();
        {
            const ShownApp first(TestPackage("first").native());
            QVERIFY(first.ready());
            QVERIFY(first.window()->isModal());
            QCOMPARE(first.window()->size(), QSize(802, 602));
            QCOMPARE(first.window()->property("clientsize").toSize(), QSize(802, 550));
            QVERIFY(!RunningApp(second).launched());
        }
        QVERIFY(RunningApp(second).launched());
    }

    void titleBarDragsTheWindow()
    {
        QWidget hostWindow;
        hostWindow.setGeometry(300, 200, 800, 500);
        hostWindow.show();
        const ShownApp app(TestPackage("drag").native().app({{"name", "A title to hold"}, {"wndsize", "500,300"}}), {},
                           &hostWindow);
        QVERIFY(app.ready());
        for (QWidget *handle : {static_cast<QWidget *>(app.bar()), app.spy("KTitlebar_lblTitle")}) {
            const QPoint start = app.window()->pos();
            // Qt hears of the new place only when the drag has ended.
            const auto place = [&app] { return runTool("xdotool", {"getwindowgeometry", app.nativeId()}); };
            const QString startPlace = place();
            QVERIFY(Mouse::drag(handle, handle->rect().center(), {100, 60}, [&] { return place() != startPlace; }));
            QTRY_VERIFY_WITH_TIMEOUT((app.window()->pos() - start - QPoint(100, 60)).manhattanLength() < 20, Patience);
        }
        // The window manager has kept the release; the next click must still reach its own widget.
        QVERIFY(Mouse::click(app.spy("KTitlebar_btnClose")));
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
    }

    void edgesResize_data()
    {
        QTest::addColumn<bool>("outerShadow");
        QTest::addColumn<QPoint>("grip");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QSize>("size");
        QTest::newRow("right") << false << QPoint(499, 150) << QPoint(80, 0) << QSize(582, 302);
        QTest::newRow("top left") << false << QPoint(2, 6) << QPoint(-50, -40) << QSize(552, 342);
        QTest::newRow("bottom, outer shadow") << true << QPoint(250, 300) << QPoint(0, 70) << QSize(502, 372);
        QTest::newRow("down to minsize") << true << QPoint(500, 300) << QPoint(-300, -200) << QSize(400, 250);
    }

    void edgesResize()
    {
        QFETCH(bool, outerShadow);
        QFETCH(QPoint, grip);
        QFETCH(QPoint, offset);
        QFETCH(QSize, size);
        const ShownApp app(TestPackage("resize")
                               .native()
                               .app({{"wndsize", "500,300"}, {"can_resize", outerShadow}})
                               .meta({{"resize", true}, {"minsize", "400,250"}}));
        QVERIFY(app.ready());
        QCOMPARE(!app.container()->shadow(), outerShadow);
        QVERIFY(Mouse::drag(app.window(), grip, offset, [&] { return app.window()->size() == size; }));
    }

    void independentWindowMovesAndResizes()
    {
        const TestPackage package = TestPackage("own")
                                        .native()
                                        .app({{"frmtype", "independent"}, {"wndsize", "500,300"}})
                                        .meta({{"resize", true}});
        LauncherProcess launcher({"open", package.id()});
        const QString window = launcher.waitForWindow();
        const auto geometry = [&window] { return windowGeometry(window); };
        QTRY_COMPARE_WITH_TIMEOUT(runTool("xdotool", {"getactivewindow"}), window, Patience);
        const QRect start = geometry();
        QVERIFY(Mouse::drag(window, {499, 150}, {80, 0}, [&] { return geometry().width() == 582; }));
        QVERIFY(Mouse::drag(window, {250, 25}, {100, 60}, [&] { return geometry().x() > start.x() + 80; }));
    }

    void webViewDoesNotHideTheEdges()
    {
        const ShownApp app(TestPackage("page").web().app({{"wndsize", "500,300"}}).meta({{"resize", true}}));
        QVERIFY(PageDriver(app).waitUntilLoaded());
        QVERIFY(app.ready());
        QVERIFY(
            Mouse::drag(app.window(), {499, 299}, {60, 40}, [&] { return app.window()->size() == QSize(562, 342); }));
    }

    void launchSourceIsTheSceneOfOneActivation()
    {
        const QString event = "builtin.event.appshow";
        const ShownApp app(TestPackage("scene").web());
        const PageDriver page(app);
        QVERIFY(app.ready() && page.init() && page.listen(event));
        app.env()->transferEvents("AppFramework_App_UpdateLaunchSrc", "{\"src\": \"desktop\"}");
        app.env()->transferEvents("AppFramework_App_UpdateLaunchSrc", "not JSON");

        for (const QString scene : {"desktop", ""}) {
            const int before = page.replies(event).size();
            app.window()->showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(app.isIconic() && !app.container()->isActive(), Patience);
            app.container()->showContainer(0);
            QTRY_VERIFY_WITH_TIMEOUT(page.replies(event).size() > before, Patience);
            QCOMPARE(QJsonDocument::fromJson(page.replies(event).at(before).toUtf8())["scene"], scene);
        }
    }

    void windowIconFollowsTheBus()
    {
        const ShownApp app(TestPackage("icon").native());
        QVERIFY(app.ready());
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const auto shownColour = [&] { return app.window()->windowIcon().pixmap(16).toImage().pixelColor(8, 8); };

        for (const QVariantMap &args : {QVariantMap{{"windowIcon", QIcon(red)}}, QVariantMap{{"windowIcon", "none"}},
                                        QVariantMap{{"windowIcon", QIcon()}}, QVariantMap()}) {
            app.env()->transferEvent("AppFramework_App_UpdateWindowIcon", args);
            QCOMPARE(shownColour(), QColor(Qt::red));
        }
    }

    void fixedWindowHasNoEdges()
    {
        const ShownApp app(TestPackage("fixed").native());
        KNcHitTestEvent corner({0, 0});
        QCoreApplication::sendEvent(app.window(), &corner);
        QCOMPARE(corner.result(), KNcHitTestEvent::Caption);
        QCOMPARE(app.window()->minimumSize(), app.window()->maximumSize());
    }

    void maximiseAndRestore_data()
    {
        QTest::addColumn<bool>("resizable");
        QTest::newRow("resizable") << true;
        QTest::newRow("fixed size") << false;
    }

    void maximiseAndRestore()
    {
        QFETCH(bool, resizable);
        const ShownApp app(TestPackage("max").native().meta({{"maximize", true}, {"resize", resizable}}));
        QVERIFY(app.ready());
        const EventProbe maximised(app.env(), "WindowMMaxed");
        const QRect normal = app.window()->geometry();
        const QSize limit = app.window()->maximumSize();
        const int blur = app.container()->shadow()->blur();

        QVERIFY(Mouse::click(app.spy("KTitlebar_btnMaxMin")));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->geometry(), QRect({}, screenSize()), Patience);
        QTRY_COMPARE(app.bar()->geometry().topLeft(), QPoint());

        QVERIFY(Mouse::click(app.bar(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->geometry(), normal, Patience);
        QTRY_COMPARE(app.bar()->geometry().topLeft(), QPoint(1, 1));
        QCOMPARE(app.container()->shadow()->blur(), blur);
        QCOMPARE(app.window()->maximumSize(), limit);
        QCOMPARE(maximised.count(), 2);
    }

    void startsMaximised()
    {
        const ShownApp app(TestPackage("big").native().app({{"appFrameworkSetting", QJsonObject{{"windowState", 1}}}}));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->size(), screenSize(), Patience);
        QVERIFY(app.window()->isMaximized());
    }

    void minimise()
    {
        const ShownApp app(TestPackage("min").native());
        QVERIFY(app.ready());
        const EventProbe minimised(app.env(), "WindowMiniSized");
        QVERIFY(Mouse::click(app.spy("KTitlebar_btnMinize")));
        QTRY_VERIFY_WITH_TIMEOUT(app.isIconic(), Patience);
        QCOMPARE(minimised.count(), 1);
        QCOMPARE(TestHome::current().telemetry("vas_vortal_titlebar", "name"), QStringList{"minimize"});
    }

    void oversizedClientScrolls()
    {
        const ShownApp app(TestPackage("huge").native().app({{"wndsize", "600,3000"}}));
        QVERIFY(app.ready());
        QCOMPARE(app.window()->size(), QSize(602, screenSize().height()));
        const auto *area = app.find<QScrollArea>("appScrollbar");
        QVERIFY(area);
        QCOMPARE(area->widget()->size(), QSize(602, 2950));
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    }

    void hiddenLaunches()
    {
        for (const bool forGood : {false, true}) {
            const ShownApp app(TestPackage("shy").native().app({{"hidecontainer", forGood}}), {{"hidden", "any"}});
            QVERIFY(!app.window()->isVisible());
            app.container()->showContainer(0);
            QCOMPARE(app.window()->isVisible(), !forGood);
        }
        QCOMPARE(TestHome::current().telemetry("vas_vortal_start", "action").count("show"), 4);
    }

    void floatingCloseButton()
    {
        TestPackage package = TestPackage("bare").native().app({{"withtitlebar", false}});
        {
            const ShownApp app(package);
            QVERIFY(app.ready());
            QVERIFY(!app.container()->titlebar());
            QCOMPARE(app.spy("KTitlebar_btnClose")->pos(), QPoint(802 - 40, 10));
            QVERIFY(Mouse::click(app.spy("KTitlebar_btnClose")));
            QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
        }
        for (const bool delay : {false, true}) {
            const ShownApp app(
                package.meta({{"titlebar", QJsonObject{{"close_button", false}, {"close_button_delay_hide", delay}}}}));
            QCOMPARE(app.spy("KTitlebar_btnClose")->isVisible(), delay);
            app.container()->onUpdateCloseBtn();
            QVERIFY(!app.spy("KTitlebar_btnClose")->isVisible());
        }
    }

    void loadingPageThenFailurePage()
    {
        const ShownApp app(TestPackage("needy").native().app({{"dependencies", QJsonArray{"nowhere"}}}));
        QVERIFY(app.find<KLoadingClientWidget>()->isVisible());
        QTRY_VERIFY(app.find<KLoadingFailedClientWidget>());
        QVERIFY(!app.find<KLoadingClientWidget>()->isVisible());
        QCOMPARE(TestHome::current().telemetry("vas_vortal_start", "action"), QStringList({"show", "client_failed"}));

        QVERIFY(app.ready());
        QVERIFY(Mouse::click(app.find<KLoadingFailedClientWidget>()->findChild<QAbstractButton *>()));
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
    }

    void malformedMetadata_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("number") << QJsonValue(-1e30);
        QTest::newRow("zero size") << QJsonValue("0,0");
        QTest::newRow("tiny size") << QJsonValue("1,1");
        QTest::newRow("absurd size") << QJsonValue("2000000000,2000000000");
        QTest::newRow("missing file") << QJsonValue("/no/such/icon.png");
        QTest::newRow("long text") << QJsonValue(QString(3000, 'W'));
        QTest::newRow("list") << QJsonValue(QJsonArray{1, QJsonValue(), QJsonArray{"x"}});
    }

    void malformedMetadata()
    {
        QFETCH(QJsonValue, value);
        const auto all = [&value](const QStringList &keys) {
            QJsonObject object;
            for (const QString &key : keys)
                object.insert(key, value);
            return object;
        };
        QJsonObject action = all({"icon", "theme", "iconTheme", "space", "seperator"});
        action.insert("name", "odd");
        QJsonObject titlebar = all({"appName", "menus", "close_button"});
        titlebar.insert("widget", all({"icon", "size", "titletag"}));
        titlebar.insert("subwidget", all({"text", "tips"}));
        titlebar.insert("actions", QJsonObject{{"customer", QJsonArray{value, action}}});

        const ShownApp app(TestPackage("odd")
                               .native()
                               .app(all({"wndsize", "can_resize"}))
                               .meta(all({"icon_title", "minsize", "resize", "maximize", "customServiceQRCode"}))
                               .meta({{"titlebar", titlebar}}));
        QVERIFY(app.ready());
        QCOMPARE(app.window()->size().boundedTo(screenSize()), app.window()->size());
        QVERIFY(Mouse::click(app.spy("KTitlebar_btnClose")));
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
    }

    // In processes of their own, because a process asks only once whether there is a compositor.
    void shadowsUnderACompositor()
    {
        QProcess compositor;
        compositor.start("xcompmgr", {"-n"});
        const auto stop = qScopeGuard([&compositor] {
            compositor.kill();
            compositor.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(runTool("xwininfo", {"-root", "-children"}).contains("xcompmgr"), Patience);

        for (const bool outerShadow : {false, true}) {
            const TestPackage package = TestPackage("shadow").native().app(
                {{"frmtype", "independent"}, {"wndsize", "400,300"}, {"can_resize", outerShadow}});
            LauncherProcess launcher({"open", package.id()});
            const QString id = launcher.waitForWindow();
            const QString info = runTool("xwininfo", {"-id", id});
            QVERIFY2(info.contains("Depth: 32"), "without an alpha channel the shadow is black");
            QCOMPARE(info.contains("Width: 402"), outerShadow);
            if (!outerShadow)
                continue;

            // The outer shadow is a window that lies over this one, and must let clicks through.
            QTRY_VERIFY_WITH_TIMEOUT(runTool("xwininfo", {"-root", "-tree"}).contains("438x338"), Patience);
            QVERIFY(Mouse::click(id, {374, 25}));
            QCOMPARE(launcher.waitForExitCode(), 0);
        }
    }

    // Last, because a process stays independent.
    void independentProcessSharesOneWindow()
    {
        KFrameworkEnv::instance().markIndependent();
        for (int life = 0; life < 2; ++life) {
            const std::unique_ptr<KAppMainWindow> window(acquireAppMainWindow(nullptr, true));
            QVERIFY(!window->isModal());
            QVERIFY(window->property("isIndependent").toBool());
            for (const auto type : {AppFrameWork::NativeWindow, AppFrameWork::JqzWebWindow})
                QVERIFY(VIruVididOvuzContainerFacotry::createAppContainer(type, nullptr, nullptr) == window.get());
        }
    }
};

QUORVANE_TEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
