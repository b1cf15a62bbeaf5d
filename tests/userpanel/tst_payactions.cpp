#include "userpanelfixture.h"

#include "account/kveytembropaydlg.h"
#include "support/pagedriver.h"
#include "tuzlite/appframework/appoperationpanelmgr.h"

#include <QDialog>
#include <QJsonArray>

/// The built-in receivers that sell memberships and retail privileges.
class TestPayActions : public UserPanelFixture
{
    Q_OBJECT

    static QString pay(const QString &position, const QString &offer)
    {
        return "/pay?pc%20notes&component=desk%20top&position=" + position + "&payconfig=" + offer;
    }

private slots:
    void membershipClicks_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("membership");
        QTest::addColumn<bool>("retailMode");
        QTest::addColumn<QString>("page");
        QTest::newRow("VIP") << "VeltoVipClicked"
                             << "40" << false << pay("titlebar_icon", "pc_vip");
        QTest::newRow("VIP, retail") << "VeltoVipClicked"
                                     << "" << true << pay("titlebar_icon", "own");
        QTest::newRow("VIP, held") << "VeltoVipClicked"
                                   << "20" << false << "/perks";
        QTest::newRow("store, retail") << "TembroVipClicked"
                                       << "" << true << pay("titlebar_icon", "pc_vip");
        QTest::newRow("super, retail without offer") << "SuperVipClicked"
                                                     << "20" << true << pay("titlebar_icon", "pc_svip");
        QTest::newRow("super, held") << "SuperVipClicked"
                                     << "40" << false << "/perks";
        QTest::newRow("upgrade, held") << "UpgradClicked"
                                       << "20" << true << pay("titlebar_upgrade", "own");
        QTest::newRow("expiry") << "ExpireClieked"
                                << "20" << true << pay("titlebar_upgrade", "pc_vip");
        QTest::newRow("expiry, super") << "ExpireClieked"
                                       << "40" << false << pay("titlebar_upgrade", "pc_svip");
    }

    void membershipClicks()
    {
        QFETCH(QString, event);
        QFETCH(QString, membership);
        QFETCH(bool, retailMode);
        QFETCH(QString, page);
        if (!membership.isEmpty())
            AccountHost::signIn({{"purchases", QJsonArray{QJsonObject{{"type", membership}}}}});
        const QJsonObject retail{{"retailMode", retailMode}, {"retailVipPayConfig", "own"}};
        QVERIFY(launch({{"retail", retail}, {"privDescUrl", m_services.url("/perks")}}));

        env()->transferEvent(event, {{"position", "ignored"}});
        QCOMPARE(takeOpenedPage(page.section('?', 0, 0)), page);
    }

    void retailRechargeAndDetail()
    {
        home().setConfigValue("privilegeOffers", QJsonObject{{"pages", "pack"}, {"pages@banner", "sale"}});
        QVERIFY(launch(json(R"({"retail": {"retailDetail": {"privilege-id": "pages"}}})")));

        for (const auto &[position, offer] : {std::pair("panel", "pack"), {"banner", "sale"}}) {
            env()->transferEvent("Retail_Recharge", {{"position", position}});
            QCOMPARE(takeOpenedPage("/pay"), pay(position, offer));
        }
        env()->transferEvent("Retail_OpenDetail", {});
        QVERIFY(m_app->find<QDialog>());
        QCOMPARE(home().telemetry("vas_retail_click", "button_name"), QStringList({"panel", "banner", "timing"}));
    }

    void partnerQuery()
    {
        QVERIFY(launch(json(R"({"retail": {"retailPartner": "acme"}})")));
        m_services.answer("/partner/privilege/info", R"({"left":3})");
        Listener listener;
        const QVariant receiver = QVariant::fromValue(&listener);
        const QVariantMap queries[] = {
            {{"receiver", receiver}, {"slots", "answer"}, {"partner", ""}},
            {{"receiver", receiver}, {"slots", "image"}},
            {{"receiver", "no object"}, {"slots", "answer"}},
            {{"receiver", receiver}, {"slots", "answer"}},
        };
        for (const QVariantMap &query : queries)
            env()->transferEvent("Retail_QueryOverage", query);

        QTRY_COMPARE(listener.calls, QStringList{R"(0 {"left":3})"});
        QCOMPARE(m_services.requests("/partner").size(), 1);
        QCOMPARE(m_services.requests("/partner").first().query("pid"), "acme");
    }

    void aFinishedActionShowsItsPanel()
    {
        QVERIFY(launch(json(R"({"operationpanelcfg": {"finishedcode": "done", "oppanel_version": 2}})")));
        QVERIFY(waitForConfig());
        setConfig("pc_panel", "{}");
        int result = -1;
        const oppanel::OperationPanelResponse onResponse = [&](const QString &, int answer) { result = answer; };
        QObject receiver;
        env()->transferEvent("OpPanel_ActionFinished", {{"receiver", QVariant::fromValue(QPointer<QObject>(&receiver))},
                                                        {"panelResponse", QVariant::fromValue(onResponse)}});
        QTRY_COMPARE(result, int(OperationPanelRequest::NotShown));
        QCOMPARE(m_services.requests("/corvix").last().query("code"), "done");
        QCOMPARE(m_services.requests("/corvix").last().query("oppanel_version"), "2");

        setConfig("other", R"({"title": "Well done"})");
        env()->transferEvent("OpPanel_ActionFinished",
                             {{"finishedcode", "other"}, {"receiver", 1}, {"panelResponse", 2}});
        QTRY_VERIFY(m_app->find<QDialog>("operationPanel_other"));
        QVERIFY(home().telemetry("corvix_show", "position").contains("complete_module"));
    }

    void theStoreDialogReportsAPurchase()
    {
        for (const bool buy : {false, true}) {
            QPointer dialog = new KVeyTembroPayDlg(nullptr);
            const QSignalSpy closed(dialog, &KVeyTembroPayDlg::closePayWindow);
            dialog->showWindowByQueryString("csource=x");
            QCOMPARE(dialog->size(), QSize(780, 500));
            const PageDriver page(dialog);
            QVERIFY(page.waitUntilLoaded());
            if (buy)
                page.call("updatevipinfo");
            dialog->close();
            QCOMPARE(QList<QVariantList>(closed), QList<QVariantList>({{"", buy}}));
            QTRY_VERIFY(!dialog);
        }
    }
};

ACCOUNT_TEST_MAIN(TestPayActions)
#include "tst_payactions.moc"
