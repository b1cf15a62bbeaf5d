#include "fetchora/kdownloadtask.h"
#include "support/localservices.h"
#include "support/patience.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

KDownloadParams paramsFor(const QString &url, int operation = KDownloadParams::Get)
{
    KDownloadParams params;
    params.setUrl(url);
    params.setOperation(operation);
    params.setEnableSSL(true);
    return params;
}

TASKID start(KDownloadTask &task, const KDownloadParams &params, int timeoutMs = 0)
{
    const TASKID id = KDownloadMgr::defaultInstance()->createTask(params);
    task.attach(id);
    if (timeoutMs)
        task.setOption(KDownloadTask::Timeout, timeoutMs);
    return task.run() ? id : 0;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFetchora : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_services.reset(); }

    void overlappingTransfersKeepTheirOwnResponseAndTimeout();
    void writesCarryTheirBody();
    void failuresAreReportedLater();
    void aFileIsReplacedOnlyBySuccess();
    void onlyAFileIsReplaced();
    void aReceiverMayDeleteTheTask();

private:
    LocalServices m_services;
};

void TestFetchora::overlappingTransfersKeepTheirOwnResponseAndTimeout()
{
    m_services.answer("/slow", "slow");
    m_services.answer("/fast", "fast");
    m_services.hold("/slow");
    m_services.hold("/silent");

    KDownloadTask task;
    QMap<TASKID, QByteArray> bodies;
    connect(&task, &KDownloadTask::onSuccess, this, [&](TASKID id) { bodies[id] = task.response().body; });
    QSignalSpy errors(&task, &KDownloadTask::onError);

    const TASKID silent = start(task, paramsFor(m_services.url("/silent")), 100);
    const TASKID slow = start(task, paramsFor(m_services.url("/slow")));
    const TASKID fast = start(task, paramsFor(m_services.url("/fast")));
    QVERIFY2(!task.run(), "a transfer runs once");
    QTRY_VERIFY(errors.size() == 1 && bodies.size() == 1);
    QCOMPARE(errors[0][0].value<TASKID>(), silent);
    QCOMPARE(errors[0][1].value<KDownloadErrorInfo>().code, KDownloadErrorInfo::TimedOut);
    QCOMPARE(errors[0][1].value<KDownloadErrorInfo>().message,
             "the transfer timed out: nothing was sent or received for 0.1 s");

    m_services.release("/slow");
    QTRY_COMPARE(bodies, (QMap<TASKID, QByteArray>{{slow, "slow"}, {fast, "fast"}}));
}

void TestFetchora::writesCarryTheirBody()
{
    m_services.answer("/echo", "{}");
    KDownloadTask task;
    QSignalSpy done(&task, &KDownloadTask::onSuccess);
    const QMap<QString, int> operations{
        {"POST", KDownloadParams::Post}, {"PUT", KDownloadParams::Put}, {"DELETE", KDownloadParams::Delete}};

    for (const QString &verb : operations.keys()) {
        KDownloadParams params = paramsFor(m_services.url("/echo"), operations[verb]);
        params.setUploadData(R"({"a":1})");
        params.setHeader("Cookie", "old=1");
        params.setHeader("cookie", "new=2");
        start(task, params);
        QVERIFY(done.wait());

        const LocalServices::Request request = m_services.requests().last();
        QCOMPARE(request.method, verb);
        QCOMPARE(request.body, R"({"a":1})");
        QCOMPARE(request.headers["content-type"], "application/json");
        QCOMPARE(request.headers["cookie"], "new=2");
    }
}

void TestFetchora::failuresAreReportedLater()
{
    LocalServices untrusted(LocalServices::UntrustedCertificate);
    LocalServices down;
    down.stop();
    m_services.answer("/moved", "", 302);
    m_services.answer("/huge", QByteArray((16 << 20) + 1, 'x'));

    KDownloadParams injected = paramsFor(m_services.url("/injected"));
    injected.setHeader("Cookie", "a\r\nX-Evil: 1");
    KDownloadParams unwritable = paramsFor(m_services.url("/file"), KDownloadParams::Download);
    unwritable.setSavePath("/nonexistent/file");

    const struct
    {
        const char *name;
        KDownloadParams params;
        int code;
    } cases[] = {
        {"no address", paramsFor("/app/empower"), KDownloadErrorInfo::InvalidRequest},
        {"plain http beyond loopback", paramsFor("http://host.invalid/"), KDownloadErrorInfo::InvalidRequest},
        {"a local file", paramsFor("file://localhost/etc/passwd"), KDownloadErrorInfo::InvalidRequest},
        {"unknown operation", paramsFor(m_services.url("/"), 7), KDownloadErrorInfo::InvalidRequest},
        {"line break in a header", injected, KDownloadErrorInfo::InvalidRequest},
        {"unwritable file", unwritable, KDownloadErrorInfo::FileError},
        {"error status", paramsFor(m_services.url("/missing")), KDownloadErrorInfo::HttpError},
        {"redirected write", paramsFor(m_services.url("/moved"), KDownloadParams::Put), KDownloadErrorInfo::HttpError},
        {"server down", paramsFor(down.url("/")), KDownloadErrorInfo::NetworkError},
        {"reply beyond 16 MiB", paramsFor(m_services.url("/huge")), KDownloadErrorInfo::NetworkError},
        {"untrusted certificate", paramsFor(untrusted.url("/")), KDownloadErrorInfo::TlsError},
    };
    for (const auto &row : cases) {
        KDownloadTask task;
        QSignalSpy errors(&task, &KDownloadTask::onError);
        QVERIFY2(start(task, row.params) && errors.isEmpty() && errors.wait(Patience), row.name);
        QVERIFY2(errors[0][1].value<KDownloadErrorInfo>().code == row.code, row.name);
    }
    QVERIFY(untrusted.requests().isEmpty());
    QVERIFY(m_services.requests("/injected").isEmpty());
}

void TestFetchora::aFileIsReplacedOnlyBySuccess()
{
    const QTemporaryDir folder;
    const QByteArray payload(300000, 'x');
    KDownloadParams params = paramsFor(m_services.url("/file"), KDownloadParams::Download);
    params.setSavePath(folder.filePath("file"));

    KDownloadTask task;
    m_services.answer("/file", payload);
    start(task, params);
    QVERIFY(QSignalSpy(&task, &KDownloadTask::onSuccess).wait());
    QVERIFY(contentsOf(params.savePath()) == payload);

    m_services.answer("/file", "oops", 500);
    start(task, params);
    QVERIFY(QSignalSpy(&task, &KDownloadTask::onError).wait());
    QVERIFY(contentsOf(params.savePath()) == payload);
}

void TestFetchora::onlyAFileIsReplaced()
{
    // The file would take the place of the pipe, or through the link of whatever it leads to.
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 && QFile::link(pipe, folder.filePath("link")));
    m_services.answer("/file", "payload");
    for (const QString &path : {pipe, folder.filePath("link")}) {
        KDownloadParams params = paramsFor(m_services.url("/file"), KDownloadParams::Download);
        params.setSavePath(path);
        KDownloadTask task;
        QSignalSpy errors(&task, &KDownloadTask::onError);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("quorvane: " + path + ": not a regular file; it is left as it is"));
        QVERIFY2(start(task, params) && errors.wait(Patience), qPrintable(path));
        const auto error = errors[0][1].value<KDownloadErrorInfo>();
        QCOMPARE(error.code, KDownloadErrorInfo::FileError);
        QCOMPARE(error.message, "not a regular file");
    }
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

void TestFetchora::aReceiverMayDeleteTheTask()
{
    m_services.answer("/fast", "fast");
    m_services.hold("/slow");
    QPointer<KDownloadTask> task = new KDownloadTask;
    connect(task, &KDownloadTask::onSuccess, this, [&task] { delete task; });
    connect(task, &KDownloadTask::onError, this, [] { QFAIL("an abandoned transfer is not reported"); });
    start(*task, paramsFor(m_services.url("/slow")));
    start(*task, paramsFor(m_services.url("/fast")));
    QTRY_VERIFY(!task);
}

QTEST_GUILESS_MAIN(TestFetchora)
#include "tst_fetchora.moc"
