/*
 * Checks the account layer from its entry points down to what arrives at the services: pay queries
 * and windows, partner requests, session cookies, and the privilege, feedback and report
 * addresses. A test usually sets switches or domains, signs in through AccountHost, makes one call
 * and then reads the outcome from LocalServices, from host.browsedUrls or from the calls a
 * Listener has collected. Configuration has to be in place before the call under test, and a
 * Listener has to be connected before the action that notifies it. init() resets the host and the
 * services, which the tests of the class share.
 */
#include "accounthost.h"

#include "account/accountlayer.h"
#include "account/layer/kaccountwraper.h"
#include "account/layer/kcloudsvrproxyimpl.h"
#include "infrastructure/util/kveyutil.h"
#include "support/patience.h"
#include "support/waituntil.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/ui/kit/kliteconfirmdlg.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QJsonArray>
#include <QNetworkReply>

namespace {

constexpr char UsablePath[] = "/partner/invoke/usable";

// Compares whole cookies, so a longer value that merely contains the session does not count. A
// header that ends in a semicolon does not match here, which is why partnerRequests() compares its
// header directly.
bool carriesSession(const LocalServices::Request &request)
{
    return request.headers["cookie"].split("; ").contains("velto_sid=" + getAccountSessionId());
}

/// A window of another process that runs in the test's home.
QString detachedWindow()
{
    // The columns of wmctrl -lp start with the window id, the desktop and the process id, padded
    // with spaces; hence the skipping of empty parts.
    for (const QString &line : runTool("wmctrl", {"-lp"}).split('\n')) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        // The environment of a process names the test's home if it was started with it, which
        // tells its windows from others on the same display.
        const QByteArray environment = TestHome::current().read("/proc/" + columns.value(2) + "/environ");
        if (environment.contains(TestHome::current().path().toUtf8()))
            return columns.value(0);
    }
    return {};
}

} // namespace

class TestAccountServices : public QObject
{
    Q_OBJECT

    AccountHost &host = AccountHost::get();
    TestHome &home = TestHome::current();
    LocalServices services;

    // After a time-out this returns an empty request, so the caller's comparison fails with a
    // readable message instead of first() being called on an empty list. The path matches as a
    // prefix: "/pay" also finds "/pay/tembro?...".
    LocalServices::Request awaitRequest(const QString &path)
    {
        const bool came = waitUntil([&] { return !services.requests(path).isEmpty(); });
        return came ? services.requests(path).first() : LocalServices::Request();
    }

    // Takes the version from the program, so the expected addresses need no change when the
    // version does.
    QString versionAndChannel() const { return "&app_version=" + KVeyUtil::appVersion() + "&app_dist=test"; }

private slots:
    void init()
    {
        host.reset(services.domains());
        services.reset();
    }
    void cleanupTestCase() { host.reset(); }

    void payQuery_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("query");
        // Without a csource the query begins with "pc_" and the second argument of
        // buildPayQuery(). The empty payconfig is left out, and a new payid is made.
        QTest::newRow("defaults") << json(R"({"position": "right", "payconfig": ""})")
                                  << "pc_x&component=c&position=right&payid=UUID";
        // An empty biz_label_id is kept inside extra, unlike an empty payconfig. The items of ext
        // come last, sorted by name; its PayID is dropped although only the case differs from
        // payid, so ext cannot replace the real one.
        QTest::newRow("everything")
            << json(R"({"csource": "s", "position": "p", "payconfig": "o", "privilege_ids": "1,2", "sku_key": "k",)"
                    R"("payid": "i", "biz_label_id": "", "biz_content": "b", "mk_key": "m",)"
                    R"("ext": {"z": 1, "a": "%1", "PayID": "no"}})")
            << R"(s&component=c&position=p&payconfig=o&privilege_ids=1,2&sku_key=k&payid=i&extra={"biz_label_id":""})"
               "&biz_content=b&biz_content=eyJta19rZXkiOiJtIn0=&a=%1&z=1";
        // With a bill number only the sku_key and the payid remain; even the position is left out.
        QTest::newRow("bill") << json(R"({"billno": "9", "position": "p", "sku_key": "k"})") << "sku_key=k&payid=UUID";
        // Text with & or # has to stay within its own item, or it could add a payid or cut the
        // query off. An = is encoded in csource, which has no name in front, and in the names from
        // ext; after "position=" it can stay, as it does in payid=2.
        QTest::newRow("smuggled items")
            << QJsonObject{{"csource", "payid=1&x"},
                           {"position", "p&payid=2#"},
                           {"biz_scene_id", "&"},
                           {"ext", QJsonObject{{"payid=3&", "#"}}}}
            << R"(payid%3D1%26x&component=c&position=p%26payid=2%23&payid=UUID&extra={"biz_scene_id":"%26"})"
               "&payid%3D3%26=%23";
    }
    void payQuery()
    {
        QFETCH(QJsonObject, params);
        QString query = buildPayQuery(params.toVariantMap(), "x", "c").join('&');
        // A generated payid differs on each run, so it is replaced by a fixed word before the
        // comparison. A given payid, such as i, does not have the form of a UUID and stays.
        QTEST(query.replace(QRegularExpression(R"(\{[0-9a-f-]{36}\})"), "UUID"), "query");
    }

    // Each row names the switch to turn off, the parameters, and the exact target that must reach
    // the services. The row's name matters too, since payRoads() reads it.
    void payRoads_data()
    {
        QTest::addColumn<QString>("switchOff");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("target");
        const QString tail = "&version=" + KVeyUtil::appVersion() + "&channel=test&app=quorvane";
        const QJsonObject bill{{"billno", "9"}};
        QTest::newRow("unified") << "" << json(R"({"position": "a&b"})")
                                 << "/pay?pc_x&component=c&position=a%26b&payid=i";
        // Only the query of the given address is used: the request goes to the local services and
        // not to a.example. The encoded & in 1%262 must stay encoded, or z would end after the 1.
        QTest::newRow("unified, address")
            << "" << QJsonObject{{"url", "https://a.example/?z=1%262&a=3"}, {"showtembropay", true}}
            << "/pay/tembro?z=1%262&a=3";
        QTest::newRow("upgrade") << "UnifyVipDlg" << QJsonObject() << "/pay?csource=pc_x&component=c&payid=i";
        // With a bill the csource item stays but is empty, and the component is dropped.
        QTest::newRow("upgrade, bill") << "UnifyVipDlg" << bill << "/pay?csource=&payid=i";
        QTest::newRow("cloud") << "AccountSDK" << QJsonObject() << "/pay?csource=pc_x&component=c&payid=i";
        // Here the given address is used whole, and not even the payid is added.
        QTest::newRow("cloud, address") << "AccountSDK" << QJsonObject{{"url", services.url("/pay?own")}} << "/pay?own";
        QTest::newRow("store") << "AccountSDK" << json(R"({"showtembropay": true})")
                               << "/pay/tembro?csource=pc_x&component=c&payid=i" + tail;
        // On this road a bill removes csource and component altogether, while the payid and the
        // tail remain.
        QTest::newRow("store, bill") << "AccountSDK" << json(R"({"showtembropay": true, "billno": "9"})")
                                     << "/pay/tembro?payid=i" + tail;
    }
    void payRoads()
    {
        QFETCH(QString, switchOff);
        QFETCH(QJsonObject, params);
        home.setSwitch(switchOff, false);
        AccountHost::signIn();
        // A fixed payid makes the whole target comparable.
        params["payid"] = "i";
        Listener listener;
        // Connected before the dialog opens, so that a signal sent during opening is counted as
        // well.
        QVERIFY(connectUpgradWndEnject(&listener, SLOT(eject())));
        QWidget parent;
        openPayDialog("x", "c", params.toVariantMap(), &parent);

        const LocalServices::Request request = awaitRequest("/pay");
        QTEST(request.target, "target");
        QVERIFY(carriesSession(request));
        QCOMPARE(shownWindow<KxTembroUnifyPayDlg>()->parentWidget(), &parent);
        // Exactly one eject is expected in the rows whose names begin with "cloud" and none in the
        // others, so renaming a row can change what is expected.
        QCOMPARE(listener.calls.size(), int(QByteArray(QTest::currentDataTag()).startsWith("cloud")));
        accountLogout({}, {});
    }

    // Asks through KCloudSvrProxyImpl directly. No pay dialog may appear in this process, yet the
    // pay page must still be requested, with the query text placed behind "csource=".
    void anAppProcessAsksTheCloudServiceForItsPayWindow()
    {
        KCloudSvrProxyImpl cloud(nullptr);
        cloud.showUpgradeVip("s&payid=i", {}, false, nullptr);
        QVERIFY(!shownWindow<KxTembroUnifyPayDlg>());
        QCOMPARE(awaitRequest("/pay").target, "/pay?csource=s&payid=i");
    }

    // Follows a purchase from the app's account adapter through a click in the pay page to the
    // changed membership.
    void buyingMakesTheUserAMember()
    {
        AccountHost::signIn();
        const RunningApp app(TestPackage("notes").native());
        Listener listener;
        QVERIFY(connectPrivilegeInfoChanged(&listener, SLOT(privilege())));
        QVERIFY(
            app.env()->getAccount()->upgradeVip({{"VIruVididovuz_UpgradeVip_OpPanelFirst", true}, {"modal", true}}));

        auto *dialog = shownWindow<KxTembroUnifyPayDlg>();
        QCOMPARE(dialog->parentWidget(), app.window());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The button exists only once the page has loaded; a click script run earlier would find
        // no element.
        QVERIFY(QSignalSpy(dialog->webContainer(), &KxWebViewContainer::loadFinished).wait(Patience));
        dialog->webContainer()->runJavaScript("document.getElementById('svip_month').click()");
        // The notification is awaited first, because the membership read below changes only as a
        // result of the purchase.
        QTRY_COMPARE_WITH_TIMEOUT(listener.calls, QStringList{"privilege"}, Patience);
        QVERIFY(isSuperVip());
        QCOMPARE(getUserMemberIds(), QVector<int>{40});
    }

    // Two cases end without a pay dialog: an address without a query, which is logged as a
    // failure, and a user whose payments are blocked, who gets a confirmation dialog instead.
    void opensNoPayPageWhenItCannot()
    {
        openPayDialog("x", "c", {{"url", "https://a.example/no-query"}}, nullptr);
        QVERIFY(home.log().contains("build vipdlg failed!"));

        AccountHost::signIn({{"payBlocked", true}});
        openPayDialog("x", "c", {}, nullptr);
        QVERIFY(shownWindow<KLiteConfirmDlg>());
        QVERIFY(!shownWindow<KxTembroUnifyPayDlg>());
    }

    void partnerRequests()
    {
        Listener listener;
        // This request needs a signed-in user and is refused at once. The total of two requests
        // checked below proves that nothing was sent for it.
        QVERIFY(!requestPartnerUsable("p", &listener, "answer"));
        QVERIFY(KAccountWraper::instance()->requestPartnerPrivilegeInfo("a&b #", &listener, "answer"));
        QTRY_COMPARE(listener.calls.size(), 1);
        AccountHost::signIn();
        // A line break in a header value would begin a new header. The partner name loses its CR
        // and LF, and the echoed answer shows the rest joined into one value.
        QVERIFY(requestPartnerUsable("Zoë\r\nX-Evil: 1", &listener, "answer"));
        QTRY_COMPARE(listener.calls.size(), 2);
        // A Listener records the code, a space and the body; 0 stands for success.
        QCOMPARE(listener.calls[1], R"(0 {"data":{"partner":"ZoëX-Evil: 1","usable":true},"result":"ok"})");

        const QList<LocalServices::Request> requests = services.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].target, "/partner/privilege/info?pid=a%26b%20%23");
        QVERIFY(!requests[0].headers.contains("cookie"));
        // The target has no query, so the partner's name travels in another part of the request.
        QCOMPARE(requests[1].target, UsablePath);
        QCOMPARE(requests[1].headers["cookie"], "velto_sid=" + getAccountSessionId() + ';');
        for (const LocalServices::Request &request : requests) {
            QCOMPARE(request.method, "GET");
            QCOMPARE(request.headers["content-type"], "application/x-www-form-urlencoded");
            QCOMPARE(request.headers["x-requested-with"], "XMLHttpRequest");
        }

        // This switch refuses the request even though the user is still signed in.
        home.setSwitch("CommercialCategory/isTmxVersion", true);
        QVERIFY(!requestPartnerUsable("p", &listener, "answer"));
    }

    void partnerFailures_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("code");
        // A reply with status 200 still fails if its body is not a JSON object. The array is valid
        // JSON and gets the same code as the garbage.
        QTest::newRow("garbage") << "<html>" << 499;
        QTest::newRow("an array") << "[]" << 499;
        // The code handed on for transport and server errors is Qt's own error number and not the
        // HTTP status: a 500 arrives as 401, the value of InternalServerError.
        QTest::newRow("server error") << "500" << int(QNetworkReply::InternalServerError);
        QTest::newRow("down") << "down" << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("untrusted certificate") << "untrusted" << int(QNetworkReply::SslHandshakeFailedError);
        // Qt calls the end of a time-out a cancel.
        QTest::newRow("silent for 15 s") << "silent" << int(QNetworkReply::TimeoutError);
    }
    void partnerFailures()
    {
        QFETCH(QString, trouble);
        QFETCH(int, code);
        // Each row has a partner service of its own, so stopping it or giving it another
        // certificate does not touch the shared one.
        LocalServices partner(trouble == "untrusted" ? LocalServices::UntrustedCertificate : LocalServices::Plain);
        partner.answer(UsablePath, trouble.toUtf8(), trouble == "500" ? 500 : 200);
        if (trouble == "down")
            partner.stop();
        if (trouble == "silent")
            partner.hold(UsablePath);
        // Replaces the domains that init() has set, so it must come before the request.
        home.setConfigValue("domains", partner.domains());
        AccountHost::signIn();

        Listener listener;
        QVERIFY(requestPartnerUsable("p", &listener, "answer"));
        constexpr int PartnerTimeoutMs = 15'000;
        // A failed request still calls the receiver once, with the code and an empty body. The
        // silent row has to wait out the full 15 seconds of the transfer time-out, plus the usual
        // margin.
        QTRY_COMPARE_WITH_TIMEOUT(listener.calls, QStringList{QString::number(code) + ' '},
                                  trouble == "silent" ? PartnerTimeoutMs + Patience : Patience);
        if (trouble == "silent")
            QVERIFY(home.log().contains("the transfer timed out: nothing was sent or received for 15 s"));
    }

    // Sends two requests that are held back and lets the receiver of the first one die before any
    // answer comes.
    void aSlowPartnerBlocksNothingAndMayOutliveItsReceiver()
    {
        AccountHost::signIn();
        services.hold(UsablePath);
        Listener patient;
        // The temporary Listener is destroyed at the end of this statement, while its request is
        // still under way.
        QVERIFY(requestPartnerUsable("p", std::make_unique<Listener>().get(), "answer"));
        QVERIFY(requestPartnerUsable("p", &patient, "answer"));
        // Both requests arrive while neither is answered, so the first does not hold up the
        // second.
        QTRY_COMPARE(services.requests(UsablePath).size(), 2);
        QVERIFY(patient.calls.isEmpty());

        services.release(UsablePath);
        QTRY_COMPARE(patient.calls.size(), 1);
        // The reply meant for the destroyed receiver must be disposed of too, or it would stay a
        // child of the wrapper.
        QTRY_VERIFY(KAccountWraper::instance()->findChildren<QNetworkReply *>().isEmpty());
    }

    void credentialsGoOnlyToConfiguredServices()
    {
        // A trailing slash is removed from a configured domain, and a domain with plain http
        // counts as not configured.
        home.setConfigValue("domains", QJsonObject{{"vip", "https://vip.a.example/"}, {"pay", "http://pay.a.example"}});
        QCOMPARE(KDomainMgr::getDomainUrl("vip"), "https://vip.a.example");
        QCOMPARE(KDomainMgr::getDomainUrl("pay"), "");
        AccountHost::signIn();
        // Headers that were filled in count as signing even if the function returns false, so a
        // half-finished refusal is noticed.
        const auto signs = [&](const char *url) {
            QVariantMap headers;
            return host.getAccountSDK()->getAuthProvider()->fillAuthHeaders("GET", QUrl(url), headers)
                   || !headers.isEmpty();
        };
        // Neither the case of the host name nor the spelled-out default port makes this another
        // service.
        QVERIFY(signs("https://VIP.a.example:443/x"));
        // Each address differs from the configured service in one respect, such as scheme, port or
        // host. In the one with an @, the part before it is only a user name and the host is
        // evil.example.
        for (const char *url :
             {"http://vip.a.example/", "https://vip.a.example:8443/", "https://vip.a.example.evil.example/",
              "https://vip.a.example@evil.example/", "http://pay.a.example/", ""}) {
            QVERIFY2(!signs(url), url);
        }
    }

    void opensLinks()
    {
        KVeyUtil::openUrl("file:///etc/passwd");
        openPrivilegePage({});
        // Signed out, the privilege page goes to the browser. exchange() empties the list, so the
        // second half starts from nothing.
        QCOMPARE(std::exchange(host.browsedUrls, {}), QStringList{services.url("/privilege_page")});

        AccountHost::signIn();
        KVeyUtil::openUrl("file:///etc/passwd");
        KVeyUtil::openUrl("https://elsewhere.example/");
        openPrivilegePage({});
        // Signed in, the privilege page is requested with the session and does not appear among
        // the browsed addresses; only the foreign link does. The file address is opened in neither
        // state.
        QVERIFY(carriesSession(awaitRequest("/privilege_page")));
        QCOMPARE(host.browsedUrls, QStringList{"https://elsewhere.example/"});
    }

    void feedbackAddress()
    {
        // The app's id ends up as app_name and its name as product_name. The percent sign in "%2"
        // is itself encoded, giving %252, so the name can neither be decoded wrongly nor be taken
        // for a placeholder.
        const QString plain =
            services.url("/feedback/pc?product_id=7&product_name=A%26B%20%252&app_type=client&app_name=notes")
            + versionAndChannel() + "&app_hdid=" + KDcInfoCDetail::getHdid() + "&tofeedback=true";
        home.setConfigValue("domains", QJsonObject{{"feedback", services.url()}});
        QCOMPARE(KVeyUtil::getFeedbackUrl("7", "notes", "A&B %2", true, {}), plain);
        home.setConfigValue("domains",
                            QJsonObject{{"feedback", services.url()}, {"openmob", "https://a.example/base"}});
        // The callback address keeps the scheme and host of the openmob domain but replaces its
        // path, so /base disappears.
        QCOMPARE(KVeyUtil::getFeedbackUrl("7", "notes", "A&B %2", true, {{"a b", "x&y"}}),
                 plain + "&a%20b=x%26y&cb_url=https://a.example/feedback/rpt/pc");
        QVERIFY(home.telemetry("vas_errorreport_fatal").isEmpty());

        // An empty product id still gives a usable address, but it is reported as a fatal error;
        // the check above shows that the earlier calls reported nothing.
        QVERIFY(KVeyUtil::getFeedbackUrl({}, "notes", "N", false, {}).contains("product_id=&"));
        // value(0) gives an empty record if there is no report, so the size check fails instead of
        // an index running out of range.
        const TelemetryFields report = home.telemetry("vas_errorreport_fatal").value(0);
        QCOMPARE(report.size(), 7);
        QCOMPARE(report["error_code"], "80070057");
        QCOMPARE(report["file_name"], "kveyutil_services.cpp");
        QVERIFY(report["module_name"].endsWith("/quorvane.so"));
        QCOMPARE(report["module_ver"].count('.'), 3);
        QVERIFY(report["reason"].startsWith("appId:notes, appName:N, serviceCenterProductId: have set to empty"));
    }

    void reportAction()
    {
        const RunningApp app(TestPackage("notes").native().app({{"name", "A&B"}}));
        app.env()->transferEvent("ContainerEvent", {{"event", "ReportClicked"}});
        host.hasSdk = false;
        // Without an SDK this second call opens nothing. The single address expected below belongs
        // to the app named A&B, not to the A given here.
        KVeyUtil::openReportUrl({"notes", "A", {}});
        QTRY_COMPARE(host.browsedUrls,
                     QStringList{services.url("/report/front?product_name=A%26B&app_type=client&app_name=notes")
                                 + versionAndChannel() + "&app_guid=" + KDcInfoCDetail::getGuid()});
    }

    // Each row names the one surface on which feedback must appear; feedbackAction() also checks
    // that the others stay away.
    void feedbackAction_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QJsonObject>("payload");
        QTest::addColumn<QString>("surface");
        const QJsonObject none;
        const QJsonObject known{{"feedback_from", "f"}, {"feedback_urlId", "u"}};
        const QJsonObject noBrowser{{"useHalyonBrowser", false}};
        QTest::newRow("the host's dialog comes first") << "component" << known << none << "host";
        QTest::newRow("an app known to the toolbox") << "component_modeless" << known << none << "toolbox";
        // The frame type is written with a capital here and still leads to the toolbox, whereas
        // component_modeless without a known feedback source goes to the page browser.
        QTest::newRow("component") << "Component" << none << none << "toolbox";
        QTest::newRow("the package overrules the payload")
            << "component" << noBrowser << json(R"({"useHalyonBrowser": true})") << "toolbox";
        QTest::newRow("no toolbox") << "component" << known << none << "nothing";
        // The upload list contains an empty entry between the semicolons; the link must still
        // carry some proofs.
        QTest::newRow("link") << "component_modeless" << noBrowser << json(R"({"fbUploadPaths": "a;;b"})") << "link";
        QTest::newRow("page browser") << "component_modeless" << none << none << "page browser";
    }
    void feedbackAction()
    {
        QFETCH(QString, frame);
        QFETCH(QJsonObject, meta);
        QFETCH(QJsonObject, payload);
        QFETCH(QString, surface);
        // The switch and the disabled plugin must be set before the app starts and the event is
        // sent.
        home.setSwitch("FeedbackDlgMgr", surface == "host");
        if (surface == "nothing")
            home.setConfigValue("disabledPlugins", QJsonArray{"tinselbox"});
        meta["serviceCenterProductID"] = "7";
        const RunningApp app(TestPackage("notes").native().app({{"frmtype", frame}}).meta(meta));
        app.env()->transferEvent("TriggerFeedback", payload.toVariantMap());

        QCOMPARE(bool(shownWindow<KAccountWebDialog>()), surface == "host" || surface == "toolbox");
        QCOMPARE(host.browsedUrls.size(), int(surface == "link"));
        if (surface == "host") {
            QCOMPARE(awaitRequest("/feedback").target, "/feedback/pc?from=f&category=0");
        } else if (surface == "toolbox") {
            const LocalServices::Request request = awaitRequest("/feedback");
            const bool known = meta.contains("feedback_urlId");
            // Joining two values checks both in one comparison: "u" and "f" give "uf" for a known
            // app, and two missing values give an empty string.
            QCOMPARE(request.query("page") + request.query("from"), known ? "uf" : "");
            QCOMPARE(request.query("product_id") + request.query("app_id"), known ? "" : "7notes");
        } else if (surface == "link") {
            QVERIFY(host.browsedUrls[0].contains(QRegularExpression("product_name=Test%20App&.*&proofs=.")));
        } else if (surface == "page browser") {
            QCOMPARE(awaitRequest("/feedback").query("app_name"), "notes");
            // This browser runs in another process, so shownWindow() cannot find it. It is closed
            // here and awaited until it is gone, or it would outlast the test.
            QTRY_VERIFY(!detachedWindow().isEmpty());
            runTool("wmctrl", {"-ic", detachedWindow()});
            QTRY_VERIFY(detachedWindow().isEmpty());
        }
    }
};

ACCOUNT_TEST_MAIN(TestAccountServices)
#include "tst_accountservices.moc"
