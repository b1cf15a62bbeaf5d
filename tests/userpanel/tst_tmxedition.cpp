#include "userpanelfixture.h"

#include "account/titlebar/kheaderupgradebutton.h"
#include "account/titlebar/ktitlebaruserwidget_tmx.h"
#include "account/titlebar/kuseravatarwidget.h"
#include "account/tmx/kuserinfopane_tmx.h"
#include "support/keyboard.h"
#include "support/mouse.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/ui/frame/kframeaction.h"

#include <QElapsedTimer>
#include <QJsonArray>

/// The account area, the pane and the host's pop-ups of the tmx edition.
class TestTmxEdition : public UserPanelFixture
{
    Q_OBJECT

    KUserInfoPane_tmx *pane() const { return m_app->find<KUserInfoPane_tmx>(); }
    void clickAvatar() const { QVERIFY(Mouse::click(m_app->find<KUserAvatarWidget>())); }
    void clickEntry(const char *name) const { QVERIFY(Mouse::click(pane(), entry(name)->rect().center())); }

    KFrameAction *entry(const char *name) const
    {
        for (KFrameAction *action : pane()->findChildren<KFrameAction *>()) {
            if (action->property("coll_name") == name)
                return action;
        }
        return nullptr;
    }

    void moveInPane(const QPoint &pos)
    {
        QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane(), &event);
    }

    static QWidget *popupOf(const QWidget *anchor)
    {
        const auto children = anchor->findChildren<QWidget *>();
        const auto found = std::find_if(children.begin(), children.end(), std::mem_fn(&QWidget::isWindow));
        return found == children.end() ? nullptr : *found;
    }

private slots:
    void init()
    {
        UserPanelFixture::init();
        home().setSwitch("CommercialCategory/isTmxVersion", true);
    }

    void theUpgradeButtonOffersTheNextTier()
    {
        QVERIFY(launch());
        QVERIFY(!m_app->find<KHeaderUpgradeButton>());
        QVERIFY(launch({{"showheaderUpgrade", true}}));
        auto *upgrade = m_app->find<KHeaderUpgradeButton>();
        const QString page =
            "/pay?csource=notes&component=public_appcenter&position=right_corner_upgrade&custom_page_name=";

        QVERIFY(!upgrade->icon().isNull());
        upgrade->click();
        QCOMPARE(takeOpenedPage("/pay"), page + "velto_pro_premium");

        AccountHost::signIn({{"userTypes", QJsonArray{"pro_premium"}}});
        QTRY_COMPARE(upgrade->themeClassName(), "KHeaderUpgradeButton_ai");
        upgrade->click();
        QCOMPARE(takeOpenedPage("/pay"), page + "velto_ai_premium");

        AccountHost::signIn({{"userTypes", QJsonArray{"pro_premium", "little_ai_premium"}}});
        QTRY_VERIFY(!upgrade->isVisible());
        KLocalAccountStore::instance()->signOut();
        QTRY_VERIFY(upgrade->isVisible());
        QCOMPARE(upgrade->themeClassName(), "KHeaderUpgradeButton_pro");
    }

    void thePanesEntries()
    {
        home().setSwitch("GuideToOutSidePayment", true);
        home().setSwitch("PersonalCenter/url", m_services.url("/me"));
        home().setConfigValue("productStrings", QJsonObject{{"Product/ManageSubscription", m_services.url("/plan")}});
        AccountHost::signIn({{"name", "A" + QString(80, 'm') + "Z"}});
        QVERIFY(launch());
        clickAvatar();
        QCOMPARE(pane()->size(), QSize(242, 200));
        const QString name = pane()->findChild<KLabelAction *>()->text();
        QVERIFY(name.startsWith('A') && name.endsWith('Z') && name.contains(QChar(0x2026)));
        QCOMPARE(entry("priviledges")->rect().top(), entry("usercenter")->rect().top() + 32);

        // Pressed on one entry and let go on another, the pane takes neither. The Escape that closes it comes after the
        // release, so by then the release has arrived.
        const QSignalSpy logouts(entry("logout"), &QAction::triggered);
        const QPoint pressed = entry("usercenter")->rect().center();
        QVERIFY(Mouse::drag(pane(), pressed, entry("logout")->rect().center() - pressed, [] { return true; }));
        QVERIFY(Keyboard::press(pane(), "Escape"));
        QVERIFY(logouts.isEmpty());

        for (const auto &[entryName, path] :
             {std::pair("avatar", "/me"), {"usercenter", "/me"}, {"priviledges", "/plan"}}) {
            clickAvatar();
            clickEntry(entryName);
            QCOMPARE(takeOpenedPage(path), path);
            // The page's window opened over the pane, which stays until the user sends it away: with the pointer, which
            // it no longer holds once that window has opened.
            QVERIFY(pane()->isVisible());
            QVERIFY(Mouse::moveTo(m_app->window(), m_app->window()->mapFromGlobal(pane()->mapToGlobal({-5, 5}))));
            QTRY_VERIFY_WITH_TIMEOUT(!pane()->isVisible(), Patience);
        }

        clickAvatar();
        clickEntry("logout");
        QTRY_VERIFY(entry("login"));
        QCOMPARE(entry("login")->size(), QSize(72, 24));
        AccountHost::signIn();
        QTRY_VERIFY(entry("avatar"));
        QCOMPARE(entry("avatar")->size(), QSize(40, 40));
    }

    void thePaneHidesBehindThePointer()
    {
        QVERIFY(launch());
        clickAvatar();
        QCOMPARE(pane()->size(), QSize(242, 172));
        QVERIFY(!entry("priviledges"));

        const QSignalSpy delays(pane(), &KUserInfoPane_tmx::aboutAutoHide);
        for (const QPoint pos : {QPoint(-5, 5), QPoint(-9, 5), entry("logout")->rect().center()})
            moveInPane(pos);
        QCOMPARE(delays.count(), 1);
        QVERIFY(entry("logout")->state() & QStyle::State_MouseOver);
        QElapsedTimer delay;
        delay.start();
        moveInPane({-5, 5});
        QCOMPARE(delays.count(), 2);
        QTRY_VERIFY(!pane()->isVisible());
        QVERIFY(delay.elapsed() >= ShortestDelayMs);

        clickAvatar();
        QWidget *window = m_app->window();
        QVERIFY(Mouse::click(window, window->mapFromGlobal(pane()->mapToGlobal({-5, 5}))));
        QVERIFY(!pane()->isVisible());
    }

    void signedOutHoversNeedTheAppsConsent()
    {
        KLocalAccountStore::instance()->signOut();
        for (const bool wanted : {false, true}) {
            QVERIFY(launch({{"userCenterNoLoginShowTmx", wanted}}));
            const EventProbe hovers(env(), "UserAvatarHover");
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_app->find<KUserAvatarWidget>(), &leave);
            QCOMPARE(hovers.count(), int(wanted));
        }
    }

    void theHostsUserCentre()
    {
        QVERIFY(launch({{"userCenterShowZorbulTmx", true}}));
        const QWidget *area = m_app->find<KTitlebarUserWidget_tmx>();
        clickAvatar();
        QVERIFY(!pane());
        QWidget *popup = popupOf(area);
        QVERIFY(popup);
        QCOMPARE(popup->property("detailSource"), "|detailLoginSrc:notes");
        QCOMPARE(popup->geometry().topRight(), area->mapToGlobal(area->rect().bottomRight()) + QPoint(0, 4));

        movePointerTo(area);
        QTRY_VERIFY(popup->isVisible());
        popup->findChild<QAbstractButton *>()->click();
        QCOMPARE(takeOpenedPage("/center_page"), "/center_page/user_index");
    }

    void theAiUpgradePopup()
    {
        QVERIFY(launch({{"aiUpgradeVipSourceTmx", "corner"}}));
        auto *anchor = new QWidget(m_app->window());
        anchor->setGeometry(300, 200, 80, 24);
        anchor->show();
        const auto hover = [&](bool show) {
            env()->transferEvent("AiUpgradeHoverTmx", {{"AiUpgrade", QVariant::fromValue(anchor)}, {"show", show}});
        };
        env()->transferEvent("AiUpgradeHoverTmx", {{"AiUpgrade", "no widget"}, {"show", true}});

        movePointerTo(anchor);
        hover(true);
        QWidget *popup = popupOf(anchor);
        QTRY_VERIFY(popup && popup->isVisible());
        movePointerAway();
        hover(false);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(anchor->children().size(), 1);

        popup->findChild<QAbstractButton *>()->click();
        QCOMPARE(takeOpenedPage("/pay"), "/pay?csource=pc%20notes&position=corner");
    }
};

ACCOUNT_TEST_MAIN(TestTmxEdition)
#include "tst_tmxedition.moc"
