#include "userpanelfixture.h"

#include "account/accountlayer.h"
#include "account/titlebar/ktitlebarusericonswidget.h"
#include "account/titlebar/ktitlebaruserwidget.h"
#include "account/titlebar/vipstatuswidgets.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/operations/kgrantwell.h"

#include <QJsonArray>

namespace {
constexpr char Avatar[] = "KTitlebarUserWidget_lblUserAvatar";
constexpr char Badge[] = "KTitlebarUserWidget_lblSVip";
constexpr char Offer[] = "KTitlebarUserWidget_btnVipBuy";
} // namespace

/// The title bar's account area in its normal mode, and the operations configuration behind it.
class TestAccountArea : public UserPanelFixture
{
    Q_OBJECT

    QList<QAbstractButton *> badges() const
    {
        return m_app->find<KTitlebarUserIconsWidget>()->findChildren<QAbstractButton *>();
    }

private slots:
    void followsTheAccount()
    {
        KLocalAccountStore::instance()->signOut();
        QVERIFY(launch({{"loginQrcode", "qr"}, {"loginFrom", "here"}}));
        QVERIFY(waitForConfig());
        QCOMPARE(text(Avatar), "Please Login");
        QCOMPARE(env()->corvixValue().keys(), QStringList{"pannel_channelcode"});
        QVERIFY(m_services.requests().isEmpty());

        click(Avatar);
        QCOMPARE(home().telemetry("vas_vortal_titlebar", "name"), QStringList{"login"});
        const QVariantMap login = AccountHost::get().sdkRequests.value(0);
        QCOMPARE(login["qrcode"], "qr");
        QCOMPARE(login["bizSrc"], env()->getBizSrc("titlebar_login"));

        AccountHost::signIn();
        QTRY_COMPARE(text(Offer), "Upgrade");
        QCOMPARE(text(Avatar), "");
        QVERIFY(!button(Avatar)->icon().isNull());
        QCOMPARE(badges().size(), 2);
        QVERIFY(!badges().first()->icon().isNull());

        AccountHost::signIn({{"memberIds", QJsonArray{40}}});
        QTRY_COMPARE(text(Offer), "Renew");

        KLocalAccountStore::instance()->signOut();
        QTRY_COMPARE(text(Avatar), "Please Login");
        QTRY_VERIFY(badges().isEmpty());
        QVERIFY(!button(Offer)->isVisible());
    }

    void clicksLeadToTheConfiguredOffers()
    {
        setConfig("pc_panel", R"({
            "icon_list": [{"icon_name": "member_fill_vip_l_16", "description": "Gold", "jump_type": 1, "link": "$BASE/gold"}],
            "vip_text": "Buy", "vip_jump_type": {"jump_type": 2, "payconfig": "offer", "sku_key": "sku"}})");
        QVERIFY(launch());
        QVERIFY(waitForConfig());
        const TelemetryFields shown{{"code", "pc_panel"},
                                    {"csource", "pc notes"},
                                    {"appname", "notes"},
                                    {"source", "desk top"},
                                    {"plugin_version", "1.2.0.0"}};
        QCOMPARE(home().telemetry("corvix_show").first(), shown);
        QTRY_VERIFY(button(Badge)->isVisible());
        QCOMPARE(button(Badge)->toolTip(), "Gold");

        click(Badge);
        QCOMPARE(takeOpenedPage("/gold"), "/gold");
        click(Offer);
        QCOMPARE(takeOpenedPage("/pay"),
                 "/pay?pc%20notes&component=desk%20top&position=titlebar_upgrade&payconfig=offer&sku_key=sku");
        QCOMPARE(home().telemetry("corvix_click", "button_name"),
                 QStringList({"titlebar_vipicon", "titlebar_upgradeBtn"}));
        QCOMPARE(home().telemetry("vas_vortal_titlebar", "name"), QStringList{""});
    }

    void choosesTheCode_data()
    {
        QTest::addColumn<bool>("cardsSupported");
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QString>("ownCode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("cardMode");

        const auto entry = [](const QString &app, const QString &code) {
            return QString(R"({"applist": ["%1"], "frame_channelcode": "%2", "pannel_channelcode": "p"})")
                .arg(app, code)
                .toUtf8();
        };
        const QByteArray listed = entry("notes", "a");
        const QByteArray junk = R"(7, {}, {"applist": ["notes"], "frame_channelcode": "half"}, )";
        QTest::newRow("switch off") << false << listed << ""
                                    << "pc_panel" << false;
        QTest::newRow("first of two") << true << QByteArray(listed + ',' + entry("notes", "b")) << ""
                                      << "a" << true;
        QTest::newRow("after junk") << true << QByteArray(junk + listed) << ""
                                    << "a" << true;
        QTest::newRow("not listed") << true << entry("Notes", "a") << ""
                                    << "pc_panel" << false;
        QTest::newRow("own code") << true << listed << "own"
                                  << "own" << false;
    }

    void choosesTheCode()
    {
        QFETCH(bool, cardsSupported);
        QFETCH(QByteArray, categories);
        QFETCH(QString, ownCode);
        QFETCH(QString, code);
        QFETCH(bool, cardMode);
        home().setSwitch("AppVeyFrameworkSupportVipCard", cardsSupported);
        setConfig("pc_framework_card_config", QByteArray(R"({"categoryList": [LIST]})").replace("LIST", categories));

        QVERIFY(launch({{"corvix", ownCode}}));
        QVERIFY(waitForConfig());
        QCOMPARE(m_services.requests("/corvix").last().query("code"), code);
        QCOMPARE(m_services.requests("/corvix").last().query("position"), "pc_framework_panel");
        QCOMPARE(env()->getCorvixCode(), code);
        QCOMPARE(env()->isVipCardMod(), cardMode);
        QCOMPARE(env()->corvixValue().value("pannel_channelcode"), cardMode ? "p" : "");
        QVERIFY(!env()->corvixValue().contains("isVipCardMod"));
    }

    void survivesBadAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("retry");
        QTest::newRow("server error") << QByteArray(R"({"data": {"vip_text": "x"}})") << 500
                                      << int(CorVixStatus::NetworkError) << true;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200 << int(CorVixStatus::Malformed) << true;
        QTest::newRow("no objects") << QByteArray(R"({"data": [1]})") << 200 << int(CorVixStatus::Malformed) << true;
        QTest::newRow("unknown code") << QByteArray(R"({"data": []})") << 200 << int(CorVixStatus::NotConfigured)
                                      << true;
        QTest::newRow("wrong types") << QByteArray(
            R"({"data": {"icon_list": 3, "vip_text": {}, "text": [], "btn_text": {}}})")
                                     << 200 << int(CorVixStatus::Success) << false;
    }

    void survivesBadAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, expected);
        QFETCH(bool, retry);
        m_services.answer("/corvix/config", body, status);
        home().write("corvix.json", "{broken");

        int answer = -1;
        QObject context;
        KGrantwell::getCorVixConfigAsync("any", "here", &context,
                                         [&](CorVixStatus s, const auto &) { answer = int(s); });
        QTRY_COMPARE(answer, expected);
        QVERIFY(home().log().contains("corvix.json:1:"));

        QVERIFY(launch());
        QVERIFY(waitForConfig());
        QVERIFY(badges().isEmpty());
        QVERIFY(!button(Offer)->isVisible());
        click(Avatar);
        // Without a configuration the panel offers its retry in place of the extension.
        QCOMPARE(text("KUserInfoPanel_lblExtendText"), retry ? "<not shown>" : "");
        QCOMPARE(button("KUserInfoPanel_btnRetry")->isVisible(), retry);
        QVERIFY(!button("KUserInfoPanel_btnUpgrade")->isVisible());
    }

    void answersLaterAndOnlyTheLiving()
    {
        setConfig("local", R"({"a": 1})");
        m_services.hold("/corvix/config");
        QStringList answers;
        const auto ask = [&](const QString &code, QObject *context, const QString &who) {
            KGrantwell::getCorVixConfigAsync(code, "here", context,
                                             [&answers, who](auto, const auto &) { answers << who; });
        };
        auto gone = std::make_unique<QObject>();
        QObject living;
        ask("remote", gone.get(), "gone");
        QVERIFY(launch());
        QTRY_VERIFY(m_services.requests("/corvix").size() >= 2);
        ask("local", gone.get(), "gone");
        ask("local", &living, "local");
        QVERIFY(answers.isEmpty());

        gone.reset();
        m_app->end();
        m_services.release("/corvix/config");
        ask("remote", &living, "remote");
        QTRY_COMPARE(answers, QStringList({"local", "remote"}));
        QVERIFY(home().telemetry("corvix_show").isEmpty());
    }

    void worksWithoutGrantwell()
    {
        QVERIFY(KGrantwell::getCommonIcon("no_such_icon").isNull());
        const QIcon icon = vipMemberIcon(SuperVipType, true);
        QVERIFY(icon.pixmap(16, QIcon::Normal).toImage() != icon.pixmap(16, QIcon::Active).toImage());

        home().setConfigValue("disabledPlugins", QJsonArray{"grantwell"});
        QVERIFY(launch());
        QTRY_COMPARE(badges().size(), 2);
        QVERIFY(badges().first()->icon().isNull());
    }

    void membershipWidgets_data()
    {
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no member") << QJsonObject() << 0 << "icon upgrade";
        QTest::newRow("member") << QJsonObject() << 30 << "icon";
        QTest::newRow("last days") << QJsonObject() << 3 << "icon expire";
        QTest::newRow("no prompt") << QJsonObject{{"noUpgradeVipWidget", true}} << 0 << "icon";
        QTest::newRow("free app") << QJsonObject{{"nonVipApp", true}} << 0 << "";
    }

    void membershipWidgets()
    {
        QFETCH(QJsonObject, meta);
        QFETCH(int, daysLeft);
        QFETCH(QString, shown);
        const QString expiry = QDateTime::currentDateTimeUtc().addDays(daysLeft).toString(Qt::ISODate);
        if (daysLeft)
            AccountHost::signIn({{"purchases", QJsonArray{QJsonObject{{"type", "20"}, {"expires", expiry}}}}});
        QVERIFY(launch(meta));

        QWidget parent;
        (new KVipIconWidget(&parent, env(), VeltoVipType))->setObjectName("icon");
        (new KUpgradeVipWidget(&parent, env()))->setObjectName("upgrade");
        (new KVipExpireWidget(&parent, env()))->setObjectName("expire");
        const auto visible = [&] {
            QStringList names;
            for (const QWidget *widget : parent.findChildren<QWidget *>()) {
                if (!widget->isHidden())
                    names << widget->objectName();
            }
            return names.join(' ');
        };
        QCOMPARE(visible(), shown);
        KLocalAccountStore::instance()->signOut();
        QTRY_COMPARE(visible(), "");
    }
};

ACCOUNT_TEST_MAIN(TestAccountArea)
#include "tst_accountarea.moc"
