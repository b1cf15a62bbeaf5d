#include "openplatform.h"

#include "opensdk/network/networkprocregistry.h"
#include "opensdk/network/vavarezonetworkmanager.h"
#include "support/launcherprocess.h"
#include "support/patience.h"
#include "support/testhome.h"
#include "support/testmain.h"
#include "vorn/config/settings.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>

using opensdk::RequestTask;

namespace {

/// A digest as md5sum or sha1sum sees it.
QString digestBy(const QString &program, const QString &text)
{
    return runTool(program, {TestHome::current().write("digest-input", text.toUtf8())}).section(' ', 0, 0);
}

RequestTask finish(const RequestInfo &info)
{
    VAvarEzoNetworkManager manager;
    QSignalSpy finished(&manager, &VAvarEzoNetworkManager::requestFinished);
    if (manager.request(info).isEmpty() || !finished.wait(Patience))
        return {};
    return finished[0][0].value<RequestTask>();
}

} // namespace

class TestProcedures : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_platform.restore(); }

    void unservableRequestsAreNotSent();
    void readsPutTheBodyIntoTheQuery();
    void accountHeadersGoOnlyToTheServices();
    void openPlatformSignature();
    void settingsOverrideTheHostsCredentials();
    void loginCodeIsSignedForTheCloud();
    void replies_data();
    void replies();
    void overlappingRequestsFinishApart();
    void cdnResourceIsSaved();

private:
    RequestInfo describe(int type, int method, const QString &path, const QJsonObject &body = {}) const
    {
        RequestInfo info;
        info.baseUrl = m_platform.url();
        info.path = path;
        info.type = type;
        info.method = method;
        info.body = body;
        return info;
    }

    OpenPlatform m_platform;
};

void TestProcedures::unservableRequestsAreNotSent()
{
    RequestInfo otherContent = describe(RequestInfo::Common, KDownloadParams::Post, "/x");
    otherContent.contentType = 1;

    VAvarEzoNetworkManager manager;
    for (const RequestInfo &info :
         {RequestInfo(), describe(14, KDownloadParams::Get, "/x"), describe(RequestInfo::Common, 7, "/x"), otherContent,
          describe(RequestInfo::GrantScope, KDownloadParams::Download, "/x")})
        QCOMPARE(manager.request(info), QString());
    QVERIFY(!findNetworkProcFactory("commonnetworkproc"));
}

void TestProcedures::readsPutTheBodyIntoTheQuery()
{
    VAvarEzoNetworkManager manager;
    KDownloadParams params;
    const QJsonObject body{{"b", "x y"}, {"a", 1}, {"c&", "1&admin=1#cut"}};
    QVERIFY(manager.procedureFor(RequestInfo::Common)
                ->prepare(&params, describe(RequestInfo::Common, KDownloadParams::Get, "/q", body)));
    QCOMPARE(params.url(), m_platform.url("/q?a=1&b=x y&c%26=1%26admin=1%23cut"));
    QCOMPARE(params.uploadData(), R"({"a":1,"b":"x y","c&":"1&admin=1#cut"})");

    // A server of its own: it leaves the body of a GET unread, which spoils the connection for the next request.
    LocalServices server;
    RequestInfo info = describe(RequestInfo::Common, KDownloadParams::Get, "/q", {{"a", "100%"}, {"b", "R&D"}});
    info.baseUrl = server.url();
    finish(info);
    const LocalServices::Request sent = server.requests("/q").value(0);
    QCOMPARE(sent.target, "/q?a=100%25&b=R%26D");
    QCOMPARE(sent.headers["content-length"].toInt(), QByteArray(R"({"a":"100%","b":"R&D"})").size());
}

void TestProcedures::accountHeadersGoOnlyToTheServices()
{
    RequestInfo info = describe(RequestInfo::Common, KDownloadParams::Post, "/x");
    info.withAccountAuth = true;
    info.headers = {{"Cookie", "mine=1"}};
    finish(info);
    const QString cookie = m_platform.requests().last().headers["cookie"];
    QVERIFY2(QRegularExpression("^velto_sid=[^;]+;mine=1$").match(cookie).hasMatch(), qPrintable(cookie));

    LocalServices stranger;
    info.baseUrl = stranger.url();
    finish(info);
    QCOMPARE(stranger.requests().last().headers["cookie"], "mine=1");
}

void TestProcedures::openPlatformSignature()
{
    const RequestTask task = finish(
        describe(RequestInfo::GrantScope, KDownloadParams::Put, "/app/empower", {{"appid", "签名"}, {"userid", 42}}));
    QCOMPARE(task.errorCode, 0);
    LocalServices::Request sent = m_platform.requests().last();
    QCOMPARE(sent.headers["key"], OpenPlatform::AccessId);
    QCOMPARE(sent.headers["sign"], digestBy("md5sum", R"(/app/empowerPUT{"appid":"签名","userid":42})"
                                                          + sent.headers["time"] + "test-secret-key"));

    finish(describe(RequestInfo::SyncScopes, KDownloadParams::Post, "/empty"));
    sent = m_platform.requests().last();
    QCOMPARE(sent.body, "");
    QCOMPARE(sent.headers["sign"], digestBy("md5sum", "/emptyPOST{}" + sent.headers["time"] + "test-secret-key"));
}

void TestProcedures::settingsOverrideTheHostsCredentials()
{
    vorn::KPluginsSettings("quorvane").setValue("openplat_secretKey", "another-secret");
    const auto undo = qScopeGuard([] { vorn::KPluginsSettings("quorvane").remove("openplat_secretKey"); });

    const RequestTask task = finish(
        describe(RequestInfo::SyncScopes, KDownloadParams::Post, "/app/empower", {{"appid", "a"}, {"userid", 42}}));
    QCOMPARE(task.errorCode, RequestTask::ServiceError);
    QVERIFY(task.errorMessage.contains("bad signature"));
    QCOMPARE(m_platform.requests().last().headers["key"], OpenPlatform::AccessId);
}

void TestProcedures::loginCodeIsSignedForTheCloud()
{
    QLocale::setDefault(QLocale::Chinese);
    const auto undo = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });

    RequestInfo info;
    info.type = RequestInfo::LoginCode;
    info.body = {{"appid", "a&state=1"}, {"additionalScopes", QJsonArray{"x", "", "y#"}}};
    const RequestTask task = finish(info);
    QVERIFY2(!task.response["code"].toString().isEmpty(), qPrintable(task.errorMessage));

    const LocalServices::Request sent = m_platform.requests().last();
    QCOMPARE(sent.target, "/oauthapi/v2/authorize?response_type=code&appid=a%26state=1&autologin=true&redirect_uri="
                          "&scope=get_user_info,pay_order,x,y%23&state=null");
    const QString date = sent.headers["date"];
    QCOMPARE(runTool("env", {"LC_ALL=C", "date", "-u", "-d", date, "+%a, %d %b %Y %T GMT"}), date);
    QVERIFY(qAbs(runTool("date", {"-d", date, "+%s"}).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 600);
    const QString md5 = digestBy("md5sum", sent.target);
    QCOMPARE(sent.headers["content-md5"], md5);
    QCOMPARE(sent.headers["authorization"],
             "VELTO-2:test-access-id:"
                 + digestBy("sha1sum", "test-secret-key" + md5 + "application/x-www-form-urlencoded" + date));
}

void TestProcedures::replies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("keys");

    const int open = RequestInfo::PackageQuery;
    QTest::newRow("success") << open << R"({"status":0,"power":[]})" << 200 << 0 << "" << 2;
    QTest::newRow("no status") << open << R"({"a":1})" << 200 << 0 << "" << 1;
    QTest::newRow("empty") << open << "" << 200 << 0 << "" << 0;
    QTest::newRow("failure") << open << R"({"status":5,"m":"%3"})" << 200 << 1000
                             << R"(QObject respond failed, status = 5, respond = {"status":5,"m":"%3"})" << 0;
    QTest::newRow("html") << open << "<p>" << 200 << 1000 << "QObject respond failed, status = -1, respond = <p>" << 0;
    QTest::newRow("array") << open << "[]" << 200 << 1000 << "QObject respond failed, status = -1, respond = []" << 0;
    // Quoted in full, a whole file would freeze the error page that shows the message.
    const QString file = "<html>" + QString("word ").repeated(300000);
    QTest::newRow("huge page") << open << file << 200 << 1000
                               << "QObject respond failed, status = -1, respond = " + file.left(1024) + "…" << 0;
    QTest::newRow("http error") << open << R"({"status":0})" << 500 << int(KDownloadErrorInfo::HttpError)
                                << "HTTP status 500" << 0;
    QTest::newRow("the common procedure reads no status")
        << int(RequestInfo::Common) << R"({"status":5})" << 200 << 0 << "" << 1;
}

void TestProcedures::replies()
{
    QFETCH(int, type);
    QFETCH(QString, body);
    QFETCH(int, status);
    m_platform.answer("/reply", body.toUtf8(), status);

    const RequestTask task = finish(describe(type, KDownloadParams::Get, "/reply"));
    QCOMPARE(task.type, type);
    QTEST(task.errorCode, "errorCode");
    QTEST(task.errorMessage, "message");
    QTEST(task.response.size(), "keys");
}

void TestProcedures::overlappingRequestsFinishApart()
{
    m_platform.hold("/silent");
    m_platform.answer("/quick", R"({"n":1})");
    RequestInfo silent = describe(RequestInfo::SyncScopes, KDownloadParams::Post, "/silent");
    silent.options = {{"requestTimeout", 100}, {"userid", "42"}};
    RequestInfo quick = describe(RequestInfo::Common, KDownloadParams::Get, "/quick");
    quick.options = {{"requestTimeout", (Q_INT64_C(1) << 32) + 1}};

    VAvarEzoNetworkManager manager;
    QHash<QString, RequestTask> tasks;
    connect(&manager, &VAvarEzoNetworkManager::requestFinished, this,
            [&tasks](const RequestTask &task) { tasks.insert(task.id, task); });
    m_platform.hold("/quick");
    const QString quickId = manager.request(quick);
    const QString silentId = manager.request(silent);
    QTRY_VERIFY(tasks.contains(silentId));
    m_platform.release("/quick");
    QTRY_COMPARE(tasks.size(), 2);

    QCOMPARE(tasks[silentId].errorCode, KDownloadErrorInfo::TimedOut);
    QCOMPARE(tasks[silentId].request, silent.options);
    QCOMPARE(tasks[quickId].response["n"], 1);
}

void TestProcedures::cdnResourceIsSaved()
{
    m_platform.answer("/picture", "pixels");
    RequestInfo info = describe(RequestInfo::CdnResource, KDownloadParams::Download, "/picture", {{"unused", 1}});
    info.options = {{"filePath", TestHome::current().path("picture")}};
    QCOMPARE(finish(info).errorCode, 0);
    QCOMPARE(TestHome::current().read("picture"), "pixels");
    QCOMPARE(m_platform.requests().last().target, "/picture");
}

QUORVANE_TEST_MAIN(TestProcedures)
#include "tst_procedures.moc"
