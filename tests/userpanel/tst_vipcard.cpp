#include "userpanelfixture.h"

#include "account/panel/kuserinfopanel_vipcard.h"
#include "account/panel/kuserinfowidget_vipcard.h"
#include "account/panel/kuservipcard.h"
#include "account/titlebar/ktitlebaruserwidget.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/util/kveyutil.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/skin/kskin.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>

namespace {

constexpr char Avatar[] = "KTitlebarUserWidget_lblUserAvatar";
constexpr char Badge[] = "KTitlebarUserWidget_lblSVip";
constexpr char Offer[] = "KTitlebarUserWidget_btnVipBuy";
constexpr char CardPage[] = "/user-ops/avatar-identity-card";

/// A card whose badge and button both have \a fields. The addresses of its pictures end in the skin.
QByteArray card(const QByteArray &fields)
{
    const auto pictures = [&](const QByteArray &key, const QByteArray &shape) -> QByteArray {
        const QString set = R"("%3": {"%1_normal": "%2/normal.svg?%3.svg", "%1_hover": "%2/hover.svg?%3.svg",
                                      "%1_click": "%2/click.svg?%3.svg"})";
        const QString folder = "$BASE/corvix/pictures/" + shape;
        return ('{' + set.arg(key, folder, "light") + ',' + set.arg(key, folder, "dark") + '}').toUtf8();
    };
    return R"({"mk_key": "mk", "mian_card": {"badge": {)" + fields + R"(, "sub_material_icon": )"
           + pictures("icon", "badge") + R"(}, "syn_main_button": {)" + fields + R"(, "sub_material_button": )"
           + pictures("frame_button", "button")
           + R"(}, "sub_material_frame_circle": {"frame_head_circle": "$BASE/corvix/pictures/ring/normal.svg"}}})";
}

const QByteArray Sale = R"("mode": "goto_pay", "pay_params": {"payconfig": "old", "sku_key": "sku"})";

} // namespace

/// The account area and the user panel in VIP-card mode.
class TestVipCard : public UserPanelFixture
{
    Q_OBJECT

    KUserInfoPanel_VipCard *panel() const { return m_app->find<KUserInfoPanel_VipCard>(); }
    bool panelShown() const { return panel() && panel()->isVisible(); }
    QAbstractButton *panelBadge() const
    {
        return m_app->find<KUserInfoWidget_VipCard>()
            ->findChild<QWidget *>("Infocontainer")
            ->findChild<QAbstractButton *>();
    }
    static QVariantMap clickMap(const QObject *button)
    {
        return button ? button->property("corvix").toMap() : QVariantMap();
    }
    int downloads() { return m_services.requests("/corvix/pictures").size(); }

    bool launchCard(const QByteArray &config, const QJsonObject &record = {})
    {
        useVipCards();
        setConfig("card", config);
        const auto complete = [this] {
            return button(Badge) && button(Badge)->isVisible() && button(Offer)->isVisible()
                   && button(Avatar)->height() == 28;
        };
        return launch({}, record) && waitUntil(complete, Patience);
    }

private slots:
    void picturesAreFetchedOncePerSkin()
    {
        QVERIFY(launchCard(card(Sale)));
        QCOMPARE(button(Offer)->size(), QSize(64, 24));
        QVERIFY(!button(Offer)->icon().pixmap(64, 24).isNull());
        // The card shows before the services have noted its last picture.
        QTRY_COMPARE_WITH_TIMEOUT(downloads(), 7, Patience);

        const auto switchSkin = [this](const char *name) {
            const QPointer<QAbstractButton> oldBadge = button(Badge);
            qApp->findChild<KSkin *>()->switchSkin(name);
            return waitUntil([&] { return !oldBadge; }, Patience);
        };
        QVERIFY(switchSkin("dark"));
        QTRY_COMPARE(downloads(), 13);
        QVERIFY(m_services.requests("/corvix/pictures").last().target.endsWith("dark.svg"));
        QVERIFY(switchSkin("light"));
        QCOMPARE(downloads(), 13);

        KLocalAccountStore::instance()->signOut();
        QTRY_VERIFY(!button(Badge)->isVisible() && !button(Offer)->isVisible());
        AccountHost::signIn();
        QTRY_VERIFY(button(Badge)->isVisible() && button(Offer)->isVisible());
        QCOMPARE(downloads(), 13);
    }

    void anAppThatStaysLightGetsLightPictures()
    {
        qApp->findChild<KSkin *>()->switchSkin("dark");
        QVERIFY(launchCard(card(Sale), {{"switchskin", false}}));
        for (const auto &request : m_services.requests("/corvix/pictures"))
            QVERIFY(!request.target.contains("dark"));
    }

    void aNewOfferReplacesTheOldOneWhole_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("badgeJump");
        QTest::addColumn<int>("buttonJump");
        QTest::addColumn<QString>("link");
        QTest::newRow("pay") << QByteArray(R"("mode": "goto_pay")") << 2 << 2 << "";
        QTest::newRow("template") << QByteArray(
            R"("mode": "goto_h5", "url": "a%3F${platform}&${csource}&${component}")")
                                  << 1 << 1 << "a?pc&pc%20notes&desk%20top";
        QTest::newRow("no template") << QByteArray(R"("mode": 5, "url": "${platform}")") << 1 << 100 << "${platform}";
    }

    void aNewOfferReplacesTheOldOneWhole()
    {
        QFETCH(QByteArray, fields);
        QFETCH(int, badgeJump);
        QFETCH(int, buttonJump);
        QFETCH(QString, link);
        m_services.hold(CardPage);
        QVERIFY(launchCard(card(Sale)));
        click(Avatar);
        QTRY_COMPARE(clickMap(panelBadge())["payconfig"], "old");
        QCOMPARE(clickMap(button(Offer))["sku_key"], "sku");

        setConfig("card", card(fields));
        env()->requestCorvix(false);
        QVariantMap expected{
            {"jump_type", badgeJump}, {"link", link}, {"payconfig", ""}, {"sku_key", ""}, {"mk_key", "mk"}};
        QTRY_COMPARE(clickMap(button(Badge)), expected);
        QTRY_COMPARE(clickMap(panelBadge()), expected);
        expected["jump_type"] = buttonJump;
        QTRY_COMPARE(clickMap(button(Offer)), expected);
    }

    void waitsForAllPicturesAndIgnoresLateOnes()
    {
        const QString slow = "/corvix/pictures/badge/click.svg";
        m_services.hold(slow);
        m_services.answer("/corvix/pictures/button/hover.svg", "gone", 404);
        m_services.answer("/corvix/pictures/ring/normal.svg", "no picture");
        useVipCards();
        setConfig("card", card(Sale));
        QVERIFY(launch());
        QTRY_VERIFY(button(Offer)->isVisible());
        QVERIFY(!button(Badge));

        setConfig("card", R"({"mian_card": {"badge": 1, "syn_main_button": []}})");
        env()->requestCorvix(false);
        QTRY_VERIFY(!button(Offer)->isVisible());
        m_services.release(slow);
        QTRY_VERIFY(QFile::exists(KVeyUtil::corvixCacheFilePath(m_services.url(slow + "?light.svg"))));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!button(Badge));
    }

    void thePanelFollowsThePointer()
    {
        QVERIFY(launchCard(card(Sale)));
        EventProbe hovers(env(), "UserAvatarHover");
        const QWidget *area = m_app->find<KTitlebarUserWidget>();
        QTRY_COMPARE(area->width(), area->sizeHint().width());

        QElapsedTimer delay;
        delay.start();
        movePointerTo(button(Avatar));
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), Patience);
        QVERIFY(delay.elapsed() >= ShortestDelayMs);
        QCOMPARE(hovers.payloads.last()["isLeave"], false);
        QCOMPARE(panel()->geometry().right(), m_app->window()->geometry().right() - 50);
        QVERIFY(text("KUserInfoWidget_accountId").endsWith("ersonal account ID: 42"));

        // From the area to the panel and back, it stays.
        for (const QWidget *target : {m_app->spy("KUserInfoWidget_nameInfo"), m_app->spy(Avatar)}) {
            hovers.payloads.clear();
            movePointerTo(target);
            QTRY_VERIFY(hovers.count() > 0);
            QMetaObject::invokeMethod(panel(), "onDelayTimeout");
            QVERIFY(panelShown());
        }

        hovers.payloads.clear();
        movePointerTo(m_app->spy("KUserInfoWidget_nameInfo"));
        QTRY_VERIFY(hovers.count() > 0);
        movePointerAway();
        QTRY_VERIFY(!panelShown());
    }

    // The card must not pop up over the window that the user is working in.
    void aPointerOverAnInactiveWindowOpensNoCard()
    {
        QVERIFY(launchCard(card(Sale)));
        // A window of the app's own, so that the window manager lets it take the focus.
        QDialog other(m_app->window());
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, Patience));
        other.move(m_app->window()->screen()->availableGeometry().bottomRight() - QPoint(120, 120));
        QTRY_VERIFY(!other.frameGeometry().intersects(m_app->window()->frameGeometry()));
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other, Patience));

        const EventProbe hovers(env(), "UserAvatarHover");
        movePointerTo(button(Avatar));
        QTRY_VERIFY_WITH_TIMEOUT(hovers.count() > 0, Patience);
        QCOMPARE(hovers.payloads.last()["isLeave"], true);
        QVERIFY(!panelShown());
    }

    void thePageHidesItsPanel()
    {
        QVERIFY(launchCard(card(Sale)));
        click(Avatar);
        const PageDriver page(m_app->find<KUserVipCard>());
        QVERIFY(page.waitUntilLoaded());

        page.evaluate("AppFrameWork.Container.sendEvent('Close')");
        QVERIFY(panelShown());
        QVERIFY(home().log().contains("[KUserInfoPanel_VipCard::onRecContainerEvent] unknow event name: Close"));

        page.evaluate("AppFrameWork.Application.addAppEventListener({eventName: 'builtin.event.userpanelhide'}, by => "
                      "window.hiddenBy = by)");
        page.evaluate("later.click()");
        QVERIFY(!panelShown());
        QVERIFY(page.waitFor("JSON.stringify(window.hiddenBy || '').includes('KUserInfoPanel_VipCard')"));

        // Opened with the pointer away, where the page's LEAVE finds it: the click above left it on the avatar.
        movePointerAway();
        button(Avatar)->click();
        QVERIFY(panelShown());
        QElapsedTimer delay;
        delay.start();
        page.evaluate("AppFrameWork.Container.sendEvent('LEAVE')");
        QTRY_VERIFY(!panelShown());
        QVERIFY(delay.elapsed() >= ShortestDelayMs);
    }

    void aFailedPageLeavesThePicture_data()
    {
        QTest::addColumn<QString>("failure");
        for (const char *failure : {"server error", "no domain", "dead renderer"})
            QTest::newRow(failure) << failure;
    }

    void aFailedPageLeavesThePicture()
    {
        QFETCH(QString, failure);
        if (failure == "server error")
            m_services.answer(CardPage, "", 500);
        if (failure == "no domain") {
            QJsonObject domains = m_services.domains();
            domains.remove("personalweb");
            home().setConfigValue("domains", domains);
        }
        QVERIFY(launchCard(card(Sale)));
        click(Avatar);
        if (failure == "dead renderer") {
            const PageDriver page(m_app->find<KUserVipCard>());
            QVERIFY(page.waitUntilLoaded());
            QVERIFY(page.killRenderer());
        }
        auto *picture = m_app->find<KUserVipCard>()->findChild<QAbstractButton *>();
        QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), Patience);
        QVERIFY(!picture->icon().isNull());

        picture->click();
        QVERIFY(!panelShown());
        QCOMPARE(
            takeOpenedPage("/privilege_page"),
            "/privilege_page?csource=web_vipcenter_pc_framepanel_privilege&component=desk%20top_fpublic_pc%20notes");
        QCOMPARE(home().telemetry("vas_vortal_newpannel", "type"), QStringList{"vipcard"});
    }

    void anAppWithoutMetadataOrContainer()
    {
        AppFrameWork::AppStartInfo info;
        info.appId = "bare";
        info.src = "a&b";
        KAppRuntimeEnv bare(nullptr, nullptr, info);
        KAppEventsHandler handler(&bare);
        QVERIFY(QMetaObject::invokeMethod(&handler, "onUserAvatarHover", Q_ARG(QVariantMap, {})));
        QVERIFY(!shownWindow<KUserInfoPanel>());

        m_services.hold(CardPage);
        KUserInfoPanel_VipCard loose(nullptr, nullptr, &bare);
        loose.initLayout();
        loose.showAt({100, 100});
        QVERIFY(QMetaObject::invokeMethod(&loose, "onDelayTimeout"));
        QVERIFY(!loose.isVisible());
        QVERIFY(QMetaObject::invokeMethod(&loose, "onVipPrivilegeClicked"));
        QCOMPARE(takeOpenedPage("/privilege_page").section('&', 1), "component=a%26b_fpublic_pc_bare");
    }

    void thePanelOutlivesItsApp()
    {
        QVERIFY(launchCard(card(Sale)));
        KUserInfoPanel_VipCard orphan(nullptr, m_app->window(), env());
        orphan.initLayout();
        m_app->end();

        orphan.applyCorvixConfig(
            json(card(R"("url": "${csource}")").replace("$BASE", m_services.url().toUtf8())).toVariantMap());
        const auto *badge = orphan.findChild<QWidget *>("Infocontainer")->findChild<QAbstractButton *>();
        QTRY_COMPARE(clickMap(badge)["link"], "${csource}");
        orphan.showAt({100, 100});
        QVERIFY(QMetaObject::invokeMethod(&orphan, "onDelayTimeout"));
        QVERIFY(!orphan.isVisible());
    }

    void everyActionHidesThePanel()
    {
        QVERIFY(launchCard(card(Sale)));
        // Each action but the logout opens a window of its own, which the user closes before the next click.
        const std::pair<const char *, const char *> actions[] = {{Badge, "KxTembroUnifyPayDlg"},
                                                                 {Offer, "KxTembroUnifyPayDlg"},
                                                                 {"KUserInfoWidget_userAvatar", "KAccountWebDialog"},
                                                                 {"KUserInfoPanel_btnUsercenter", "KAccountWebDialog"},
                                                                 {"KUserInfoPanel_btnLogout", nullptr}};
        for (const auto &[name, opens] : actions) {
            click(Avatar);
            QVERIFY(panelShown());
            click(name);
            QTRY_VERIFY2_WITH_TIMEOUT(!panelShown(), name, Patience);
            QWidget *opened = nullptr;
            const auto shown = [&, opens = opens] {
                for (QWidget *window : QApplication::topLevelWidgets())
                    opened = window->isVisible() && window->inherits(opens) ? window : opened;
                return opened;
            };
            if (opens) {
                QVERIFY2(waitUntil(shown), opens);
                opened->close();
            }
        }
    }

    void theAppEndsWhileEverythingLoads()
    {
        const QString slow = "/corvix/pictures/badge/click.svg";
        m_services.hold(slow);
        m_services.hold(CardPage);
        useVipCards();
        setConfig("card", card(Sale));
        QVERIFY(launch());
        QVERIFY(waitForConfig());
        click(Avatar);
        QTRY_VERIFY_WITH_TIMEOUT(!m_services.requests(CardPage).isEmpty(), Patience);

        const QPointer<QWidget> shown = panel();
        m_app->end();
        QVERIFY(!shown);
        m_services.release(slow);
        m_services.release(CardPage);
        QVERIFY(launchCard(card(Sale)));
    }
};

ACCOUNT_TEST_MAIN(TestVipCard)
#include "tst_vipcard.moc"
