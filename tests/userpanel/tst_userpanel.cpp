#include "userpanelfixture.h"

#include "account/panel/kuserinfopanel.h"
#include "account/titlebar/ktitlebaruserwidget.h"
#include "support/keyboard.h"
#include "support/mouse.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "tuzlite/web/dialog/kxcommonwebdialog.h"

#include <QLabel>
#include <QTcpServer>

namespace {
constexpr char Avatar[] = "KTitlebarUserWidget_lblUserAvatar";
constexpr char ExtendText[] = "KUserInfoPanel_lblExtendText";
constexpr char Retry[] = "KUserInfoPanel_btnRetry";
constexpr char Balance[] = "KUserPanelPrivilegeDetailWidget_lblLeftValue";
} // namespace

/// The plain user panel.
class TestUserPanel : public UserPanelFixture
{
    Q_OBJECT

    KUserInfoPanel *panel() const { return m_app->find<KUserInfoPanel>(); }
    void openPanel()
    {
        env()->transferEvent("UserAvatarHover", {{"where", m_app->window()->mapToGlobal(QPoint(50, 50))}});
    }

private slots:
    void opensUnderTheRestingPointer()
    {
        QVERIFY(launch());
        QTRY_VERIFY(button("KTitlebarUserWidget_btnVipBuy")->isVisible());
        const QWidget *area = m_app->find<KTitlebarUserWidget>();
        QTRY_COMPARE(area->width(), area->sizeHint().width());
        movePointerTo(button(Avatar));
        QTRY_VERIFY_WITH_TIMEOUT(panel() && panel()->isVisible(), Patience);
        QCOMPARE(panel()->pos(), area->mapToGlobal(area->rect().bottomLeft()) + QPoint(0, 8));
        QCOMPARE(panel()->width(), 239);
        QCOMPARE(home().telemetry("vas_vortal_start", "action").count("userpanel_show"), 1);
        QVERIFY(!m_app->spy(Balance));

        const QRect window = m_app->window()->geometry();
        env()->transferEvent("UserAvatarHover", {{"where", window.topRight() - QPoint(20, 0)}});
        QCOMPARE(m_app->window()->findChildren<KUserInfoPanel *>().size(), 1);
        QCOMPARE(panel()->geometry().right(), window.right());

        AccountHost::signIn({{"name", "Ann"}});
        QTRY_VERIFY(text("KUserInfoWidget_nameInfo").startsWith("Ann"));
    }

    // Opened in a window of ours, the user centre leaves the panel open, as the browser does, and becomes the active
    // window at once: its first click reaches its page, and closes the panel.
    void staysOpenForTheUserCentre()
    {
        QVERIFY(launch());
        openPanel();
        QVERIFY(QTest::qWaitForWindowExposed(panel(), Patience));
        QVERIFY(Mouse::click(button("KUserInfoPanel_btnUsercenter")));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow<tuzlite::KxCommonWebDialog>(), Patience);
        auto *centre = shownWindow<tuzlite::KxCommonWebDialog>();
        QVERIFY(QTest::qWaitForWindowExposed(centre, Patience) && Mouse::waitUntilPlaced(centre));
        const PageDriver page(centre);
        QVERIFY(page.waitUntilLoaded());
        page.evaluate("window.keys = ''; window.presses = 0;"
                      "document.addEventListener('keydown', event => window.keys += event.key);"
                      "document.addEventListener('mousedown', () => ++window.presses)");
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == centre && !QApplication::activePopupWidget(),
                                 Patience);
        QVERIFY(panel()->isVisible());

        QVERIFY(Mouse::click(centre));
        QVERIFY(page.waitFor("window.presses === 1"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->isVisible(), Patience);
        QVERIFY(Keyboard::press(page, "a b"));
        QVERIFY(page.waitFor("window.keys === 'ab'"));
        QVERIFY(centre->isVisible());
        centre->close();
    }

    void anAppCanDoWithout()
    {
        QVERIFY(launch({{"noUserInfoPane", true}}));
        click(Avatar);
        QVERIFY(!panel());
    }

    void showsWhatIsConfigured()
    {
        setConfig("pc_panel", R"({"text": " Hello ", "hover_text": " Gold member "})");
        QVERIFY(launch());
        QVERIFY(waitForConfig());
        openPanel();
        QCOMPARE(text(ExtendText), "Hello");
        QCOMPARE(text("KUserInfoWidget_lbluserVipInfo"), "Gold member");
        QVERIFY(!m_app->find<QWidget>("expireContent")->isVisible());
        const int shortHeight = panel()->height();

        setConfig("pc_panel", R"({"text": "Hello", "sub_text": "Until May", "icon_list": [{"n": 1}]})");
        env()->requestCorvix(false);
        QTRY_COMPARE(text("KUserInfoPanel_lblExpire"), "Until May");
        const QWidget *expiry = m_app->spy("KUserInfoPanel_lblExpire");
        QCOMPARE(expiry->width(), expiry->fontMetrics().horizontalAdvance("Until May") + 1);
        QVERIFY(!button("KUserInfoPanel_btnUpgrade")->isVisible());
        QVERIFY(!m_app->spy("KUserInfoWidget_lbluserVipInfo")->isVisible());
        QCOMPARE(panel()->findChildren<QWidget *>("SKUcontainer").size(), 1);
        QTRY_VERIFY(panel()->height() > shortHeight);
    }

    void commands()
    {
        setConfig("pc_panel", R"({"icon_list": [{"jump_type": 2, "payconfig": "badge", "position": "mine"}],
            "btn_text": "Buy", "btn_jump_type": {"jump_type": 2, "payconfig": "offer"}, "mk_key": "k"})");
        QVERIFY(launch({{"privDescUrl", m_services.url("/perks")}, {"loginQrcode", "qr"}}));
        QVERIFY(waitForConfig());

        const QString pay = "/pay?pc%20notes&component=desk%20top&position=";
        const std::pair<const char *, QString> clicks[] = {
            {"KUserInfoPanel_btnUsercenter", "/center_page/user_index"},
            {"KUserInfoWidget_userAvatar", "/center_page/user_index"},
            {"KUserInfoPanel_btnVipPrivilege", "/perks"},
            {"KUserInfoPanel_btnUpgrade", pay + "pane_upgrade&payconfig=offer&biz_content=eyJta19rZXkiOiJrIn0="},
        };
        for (const auto &[name, page] : clicks) {
            openPanel();
            click(name);
            QCOMPARE(takeOpenedPage(page.section('?', 0, 0)), page);
        }
        m_app->find<QWidget>("SKUcontainer")->findChild<QAbstractButton *>()->click();
        QCOMPARE(takeOpenedPage("/pay"), pay + "pane_icon&payconfig=badge");
        QCOMPARE(home().telemetry("corvix_click", "button_name"),
                 QStringList({"userpanel_upgradeBtn", "userpanel_vipicon"}));

        openPanel();
        home().setSwitch("AccountSDK", false);
        click("KUserInfoPanel_btnLogout");
        QVERIFY(AccountHost::get().cloudCommands.value(0).contains("|qr|"));
        home().setSwitch("AccountSDK", true);
        QTRY_COMPARE(text(Avatar), "Please Login");
        QCOMPARE(home().telemetry("vas_vortal_newpannel", "button_name").join(' '),
                 "menu_center head menu_privilege menu_logout");
        QCOMPARE(home().telemetry("vas_vortal_newpannel", "type").first(), "privilege");
    }

    void offersARetryUntilAnAnswerComes()
    {
        m_services.hold("/corvix/config");
        QVERIFY(launch());
        openPanel();
        QCOMPARE(text(ExtendText), "<not shown>");
        click(Retry);
        click(Retry);
        m_services.release("/corvix/config");
        QTRY_VERIFY(text(ExtendText).startsWith("No adverts"));
        QVERIFY(!button(Retry)->isVisible());

        const auto retries = [this] {
            const auto requests = m_services.requests("/corvix");
            return int(std::count_if(requests.begin(), requests.end(), [](const auto &request) {
                return request.headers["cache-control"] == "no-cache";
            }));
        };
        QVERIFY(waitForConfig(3));
        QCOMPARE(retries(), 1);
    }

    void offersARetryWhenTheServiceGivesNothing_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("unreachable") << false;
        QTest::newRow("an empty answer") << true;
    }

    void offersARetryWhenTheServiceGivesNothing()
    {
        QFETCH(bool, reachable);
        if (reachable) {
            m_services.answer("/corvix/config", R"({"data": []})");
        } else {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            QJsonObject domains = m_services.domains();
            domains["corvix"] = QString("http://127.0.0.1:%1").arg(closed.serverPort());
            home().setConfigValue("domains", domains);
        }
        QVERIFY(launch());
        QVERIFY(waitForConfig());
        openPanel();
        QCOMPARE(text(ExtendText), "<not shown>");
        QVERIFY(button(Retry)->isVisible());

        // The next answer brings the extension back; the retry itself is tested above.
        m_services.reset();
        home().setConfigValue("domains", m_services.domains());
        env()->requestCorvix(false);
        QTRY_VERIFY(text(ExtendText).startsWith("No adverts"));
        QVERIFY(!button(Retry)->isVisible());
    }

    void takesTheAppsWidget_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::newRow("for the extension") << QVariantMap{{"text", "Hello"}};
        QTest::newRow("for the retry row") << QVariantMap();
    }

    void takesTheAppsWidget()
    {
        QFETCH(QVariantMap, config);
        QVERIFY(launch());
        QVERIFY(waitForConfig());
        openPanel();
        panel()->applyCorvixConfig(config);

        auto *own = new QLabel("Mine");
        QVERIFY(env()->setCustomerUserPanelWidget(own));
        panel()->applyCorvixConfig({{"text", "Late"}});
        QVERIFY(own->isVisible() && panel()->isAncestorOf(own));
        QTRY_VERIFY(!m_app->spy(ExtendText) && !m_app->spy(Retry));

        QLabel second;
        QVERIFY(!env()->setCustomerUserPanelWidget(&second));
        QVERIFY(!second.parent());
    }

    void retailLine()
    {
        AccountHost::signIn(json(R"({"privileges": {"pages": {"value": 10, "consumed": 3}}})"));
        QVERIFY(launch(json(R"({"retail": {"retailPartner": "pages", "retailName": "Pages"}})")));
        const EventProbe recharge(env(), "Retail_Recharge");
        const EventProbe detail(env(), "Retail_OpenDetail");

        // A query that cannot start must not keep the next from being made.
        AccountHost::get().hasAccount = false;
        openPanel();
        QCOMPARE(text(Balance), "0");
        panel()->hidePanel();
        AccountHost::get().hasAccount = true;
        openPanel();
        QTRY_COMPARE(text(Balance), "7");

        const QList<QVariantMap> fromPanel{{{"position", "avatar_purchase"}}};
        click("KUserPanelPrivilegeDetailWidget_btnInvest");
        QCOMPARE(recharge.payloads, fromPanel);
        QVERIFY(takeOpenedPage("/pay").endsWith("position=avatar_purchase"));
        openPanel();
        click("KUserPanelPrivilegeDetailWidget_lblDetail");
        QCOMPARE(detail.payloads, fromPanel);
        QVERIFY(!panel()->isVisible());
    }

    void retailNameGivesWayToTheBalance()
    {
        const QString longName = "Page conversions into every format";
        AccountHost::signIn(json(R"({"privileges": {"pages": {"value": 100000, "consumed": 1}}})"));
        QVERIFY(launch(json(R"({"retail": {"retailPartner": "pages", "retailName": "Page conversions into every format",
                                           "retailUnit": "pg"}})")));
        openPanel();
        QTRY_COMPARE(text(Balance), "99999");

        const auto *name = qobject_cast<QLabel *>(m_app->spy("KUserPanelPrivilegeDetailWidget_lblNameText"));
        QVERIFY(name);
        QTRY_VERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
        QVERIFY(name->geometry().right() < m_app->spy(Balance)->geometry().left());
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QCOMPARE(name->toolTip(), longName);
    }

    void outlivesItsApp()
    {
        QVERIFY(launch());
        KUserInfoPanel orphan(nullptr, m_app->window(), env());
        KTitlebarUserWidget area(nullptr, env());
        orphan.initLayout();
        m_app->end();
        home().clearRecords();

        orphan.showAt({100, 100});
        QVERIFY(orphan.isVisible());
        area.applyCorvixConfig({{"icon_list", QVariantList{QVariantMap()}}});
        for (QAbstractButton *button :
             area.findChildren<QAbstractButton *>() + orphan.findChildren<QAbstractButton *>())
            button->click();
        QVERIFY(!home().read("telemetry.jsonl").contains("vas_vortal"));
    }
};

ACCOUNT_TEST_MAIN(TestUserPanel)
#include "tst_userpanel.moc"
