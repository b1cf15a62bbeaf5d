#include "documentservice.h"
#include "jsengine/tasks/kgleamproxy.h"
#include "scriptapp.h"
#include "support/launcherprocess.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "support/whenshown.h"
#include "tuzlite/script/kasyncscheduler.h"
#include "tuzlite/script/kcefviewwidget.h"
#include "tuzlite/web/kwebpage.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <list>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QImage plainImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

QImage imageOf(const QJsonValue &base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toString().toLatin1()), "PNG");
}

const char Grab[] = "Image.ocrGrabText({appId: 'a', src: 'test'})";

/// How long a process may take to end once its window has been closed, whatever its background work is doing.
constexpr int QuitBoundMs = 2000;
/// The width of a picture whose scan faultygleamkit holds for as long as any test waits.
constexpr int HeldScanWidth = 5;

/// A picture that heldpicture decodes once a file \a release exists.
QByteArray heldPicture(const QString &release)
{
    return "QVHELD " + QFile::encodeName(release);
}

/// The file that releases the held pictures of a test: absent until the test opens it, and made as the object goes in
/// any case, so that no held work outlives the test.
class Release
{
public:
    Release() { QFile::remove(path()); }
    ~Release() { open(); }
    Release(const Release &) = delete;
    Release &operator=(const Release &) = delete;

    QString path() const { return TestHome::current().path("release"); }
    void open() const { TestHome::current().write("release", {}); }
};

} // namespace

/// The script methods that answer later or run an event loop.
class TestScriptTasks : public QObject
{
    Q_OBJECT

private:
    QString js(const QString &script) const { return (*m_app)(script); }

    /// The next \a count replies to `keep`.
    QJsonArray replies(int count = 1) const
    {
        if (!waitUntil([&] { return js("kept.length").toInt() >= count; }, Patience))
            return {};
        return QJsonDocument::fromJson(js("kept.splice(0)").toUtf8()).array();
    }

    QJsonObject reply() const { return replies().at(0).toObject(); }

    static QString correction(const QImage &image)
    {
        const QString path = TestHome::current().write("photo.png", encoded(image, "PNG"));
        return QString("Image.perspectiveCorrection({path: '%1'}, keep);").arg(path);
    }

    std::unique_ptr<ScriptApp> m_app;

private slots:
    void initTestCase()
    {
        // The held pictures, here and in the processes that the tests start.
        QCoreApplication::addLibraryPath(TestPaths::libraryFolder());
        qputenv("QT_PLUGIN_PATH", QFile::encodeName(TestPaths::libraryFolder()));
    }

    void init()
    {
        if (!m_app || !m_app->window())
            m_app = std::make_unique<ScriptApp>(
                ScriptApp::package("tasks").app({{"dependencies", QJsonArray{"gleamkit"}}}));
        js("kept = []");
    }

    void cleanupTestCase() { m_app.reset(); }

    void imageToPng()
    {
        const QString jpeg = encoded(plainImage(30, 20), "JPEG").toBase64();
        QCOMPARE(js(QString("Image.imageToPng({data: '%1'}, keep, 'extra'); kept").arg(jpeg)), "[]");
        const QJsonObject converted = reply();
        QCOMPARE(converted["code"], true);
        QCOMPARE(imageOf(converted["result"]["data"]).size(), QSize(30, 20));

        js("Image.imageToPng({}); Image.imageToPng({data: 'bm8gaW1hZ2U='}, keep)");
        QCOMPARE(reply(), QJsonObject({{"code", false}, {"errormsg", ""}, {"result", QJsonObject()}}));
    }

    void aLargeImageSurvivesTheTrip()
    {
        QImage noise(1400, 1300, QImage::Format_RGB32);
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(noise.bits()), noise.width() * noise.height());
        const QByteArray bitmap = encoded(noise, "BMP");
        QVERIFY(bitmap.size() > 5000000);
        js("Image.imageToPng({data: '" + bitmap.toBase64() + "'}, keep)");
        QVERIFY(imageOf(reply().value("result")["data"]) == QImage::fromData(bitmap));
    }

    void perspectiveCorrection()
    {
        QImage photo = plainImage(400, 300);
        QPainter painter(&photo);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({{100, 40}, {300, 60}, {320, 260}, {80, 240}}));
        painter.end();

        js(correction(photo));
        const QJsonObject corrected = reply();
        QCOMPARE(corrected["code"], true);
        const QImage sheet = imageOf(corrected["result"]);
        QVERIFY2(qAbs(sheet.width() - 241) < 6 && qAbs(sheet.height() - 201) < 6,
                 qPrintable(QString::number(sheet.width())));
        for (const QPoint &corner : QPolygon(sheet.rect().adjusted(4, 4, -4, -4)))
            QCOMPARE(sheet.pixelColor(corner), QColor(Qt::white));

        // The library reads 32-bit pixels only, so a photo of another format must reach it converted.
        js(correction(photo.convertToFormat(QImage::Format_Grayscale8)));
        const QJsonObject grey = reply();
        QCOMPARE(grey["code"], true);
        QCOMPARE(imageOf(grey["result"]).size(), sheet.size());

        // Two scans of one file, in which there is nothing to find.
        js(correction(plainImage(50, 40)).repeated(2));
        const QJsonArray unchanged = replies(2);
        QCOMPARE(unchanged.size(), 2);
        QCOMPARE(unchanged[1]["code"], true);
        QCOMPARE(imageOf(unchanged[1]["result"]), plainImage(50, 40));

        js("Image.perspectiveCorrection({path: '/no/such/file'}, keep)");
        QCOMPARE(reply(), QJsonObject({{"code", false}, {"errormsg", ""}, {"result", ""}}));
    }

    void aFailedCorrectionSaysSo_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("scan refused") << 1;
        QTest::newRow("no values") << 2;
        QTest::newRow("scan failed") << 3;
        QTest::newRow("transformation failed") << 4;
    }

    void aFailedCorrectionSaysSo()
    {
        QFETCH(int, width);
        const QString library = TestHome::current().path("gleamkit.so");
        QFile::link(TestPaths::library("faultygleamkit"), library);
        AppFrameWork::AppStartInfo info;
        KGleamProxy::instance()->aboutToQuitProxy();
        QVERIFY(!KGleamProxy::instance()->init(info));
        info.pairs = {{"GleamKit", QFileInfo(library).path()}};
        QVERIFY(KGleamProxy::instance()->init(info));

        js(correction(plainImage(width, 1)));
        const QJsonObject failure = reply();
        QCOMPARE(failure["code"], false);
        QCOMPARE(imageOf(failure["result"]), plainImage(width, 1));
        KGleamProxy::instance()->aboutToQuitProxy();
    }

    void aLibraryLackingAnExportIsNotUsed()
    {
        const QString folder = TestHome::current().path("partial");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(TestPaths::library("partialgleamkit"), folder + "/gleamkit.so"));
        KGleamProxy *proxy = KGleamProxy::instance();
        proxy->aboutToQuitProxy();
        AppFrameWork::AppStartInfo info;
        info.pairs = {{"gleamkit", folder}};
        QVERIFY(!proxy->init(info));
        QVERIFY(!proxy->isInited());

        // Not even the scan, which the library does have, is used.
        QVERIFY(!proxy->quardScanner("lacking", plainImage(5, 1)));
    }

    void documentService_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<int>("result");
        QTest::newRow("no document") << QVariantList() << 1;
        QTest::newRow("copied") << QVariantList{0} << 0;
        QTest::newRow("refused") << QVariantList{3} << 3;
        QTest::newRow("no answer") << QVariantList{QVariant()} << 1;
        QTest::newRow("two documents") << QVariantList{0, 0} << 2;
    }

    void documentService()
    {
        QFETCH(QVariantList, answers);
        QFETCH(int, result);
        std::list<DocumentService> services;
        for (const QVariant &answer : answers)
            QVERIFY(
                services.emplace_back(answer.isValid() ? std::optional(answer.toInt()) : std::nullopt).isListening());

        const bool atOnce = answers.size() > 1;
        QCOMPARE(js("DocumentService.copyText('é文😀', keep); kept.length").toInt(), atOnce ? 1 : 0);
        QCOMPARE(reply(), QJsonObject({{"code", result == 0}, {"errormsg", ""}, {"result", result}}));
        for (const DocumentService &service : services) {
            QCOMPARE(service.requests.size(), atOnce ? 0 : 1);
            QCOMPARE(service.requests.value(0).value("args").toString(), atOnce ? "" : "é文😀");
        }
    }

    void copyTemplateSendsThePath()
    {
        const DocumentService service(0);
        const QString path = TestHome::current().write("template.txt", "text");
        js(QString("DocumentService.copyTemplate('%1', keep)").arg(path));
        QCOMPARE(reply().value("code"), true);
        QCOMPARE(service.requests.first().value("method"), "copyDocument");
        QCOMPARE(service.requests.first().value("args"), path);
        QVERIFY(TestHome::current().log().contains(
            "[KDocumentTask::doRun] start doc service query method:copyDocument hwnd:"));
    }

    void withoutAReplyBlockNothingIsSent()
    {
        const DocumentService service(0);
        // Shared memory needs a key file in the temporary folder, and not even root can make one there.
        const auto restore = qScopeGuard([folder = QFile::encodeName(QDir::tempPath())] { qputenv("TMPDIR", folder); });
        qputenv("TMPDIR", "/proc");
        js("DocumentService.copyText('text', keep)");
        QCOMPARE(reply().value("result"), 1);
        QVERIFY(service.requests.isEmpty());
    }

    void anAnswerForALeftPageIsDropped()
    {
        DocumentService service(0);
        bool reloaded = false;
        connect(&service, &KMessageWindow::copyDataReceived, this, [&] { reloaded = reloaded || m_app->reload(); });
        m_app->start("DocumentService.copyText('first', () => keep('stale'))");
        QTRY_VERIFY_WITH_TIMEOUT(reloaded, Patience);
        js("DocumentService.copyText('second', () => keep('fresh'))");
        QCOMPARE(replies(), QJsonArray{"fresh"});
    }

    void closingDuringBackgroundWork()
    {
        const DocumentService service(0);
        m_app->start(correction(plainImage(2000, 2000))
                     + "DocumentService.copyText('t', keep); Image.imageToPng({}, keep); Application.quit()");
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->env(), Patience);
        QTRY_VERIFY(qApp->findChildren<tuzlite::KAsyncTask *>().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(KGleamProxy::instance()->children().isEmpty(), Patience);
    }

    /// A photo is decoded off the GUI thread: four calls return, and the page answers, while their decoding is held.
    void decodingLeavesThePageAnswering()
    {
        const TestHome &home = TestHome::current();
        const Release release;
        const QString photo = home.write("held.photo", heldPicture(release.path()));
        const QString correction = QString("Image.perspectiveCorrection({path: '%1'}, keep);").arg(photo);

        QCOMPARE(js(correction.repeated(4) + "kept.length"), "0");
        QCOMPARE(js("kept.length"), "0");
        release.open();
        const QJsonArray corrected = replies(4);
        QCOMPARE(corrected.size(), 4);
        for (const QJsonValue &reply : corrected) {
            QCOMPARE(reply["code"], true);
            QCOMPARE(imageOf(reply["result"]).pixelColor(0, 0), QColor(Qt::green));
        }
    }

    void quittingLeavesBackgroundWorkBehind_data()
    {
        const TestHome &home = TestHome::current();
        const QString never = home.path("never");
        const QString photo = home.write("never.photo", heldPicture(never));
        const QString narrow = home.write("narrow.png", encoded(plainImage(HeldScanWidth, 1), "PNG"));

        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("underWay");
        QTest::newRow("converting to PNG")
            << QString("Image.imageToPng({data: '%1'}, keep)").arg(QString(heldPicture(never).toBase64()))
            << QByteArray("heldpicture: holding");
        QTest::newRow("decoding a photo") << QString("Image.perspectiveCorrection({path: '%1'}, keep)").arg(photo)
                                          << QByteArray("heldpicture: holding");
        QTest::newRow("scanning a photo") << QString("Image.perspectiveCorrection({path: '%1'}, keep)").arg(narrow)
                                          << QByteArray("faultygleamkit: holding a scan");
    }

    /// Once its window has been closed, the process ends in time, whatever the work that the page started does.
    void quittingLeavesBackgroundWorkBehind()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, underWay);
        // A dependency of that name, in any case, is the image library: here the faulty one, from the pool.
        TestPackage("GleamKit").place(TestPaths::library("faultygleamkit"), "gleamkit.so");
        ScriptApp::package("quitter", "<script>window.AppFrameWork." + call.toUtf8() + "</script>")
            .app({{"frmtype", "independent"}, {"dependencies", QJsonArray{"GleamKit"}}});
        TestHome::current().clearRecords();

        LauncherProcess launcher({"open", "quitter"});
        QByteArray errors;
        QVERIFY2(waitUntil([&] { return (errors += launcher.readAllStandardError()).contains(underWay); }),
                 errors.constData());
        QVERIFY(launcher.closeWindow());
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        QVERIFY2(launcher.waitForFinished(QuitBoundMs),
                 qPrintable(QString("still running %1 ms after the close").arg(sinceQuit.elapsed())));
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);
        QVERIFY(TestHome::current().log().contains("The process ends without waiting for its background work"));
    }

    /// The work of a page belongs to its document: a reload drops what has not started.
    void aReloadDropsTheWorkOfThePageThatWent()
    {
        const Release release;
        const auto tasks = [] { return qApp->findChildren<tuzlite::KAsyncTask *>().size(); };
        const int threads = QThread::idealThreadCount();
        constexpr int Waiting = 3;

        const QString convert =
            QString("Image.imageToPng({data: '%1'}, keep);").arg(QString(heldPicture(release.path()).toBase64()));
        js(convert.repeated(threads + Waiting));
        QCOMPARE(tasks(), threads + Waiting);
        QVERIFY(m_app->reload());
        QVERIFY2(tasks() <= threads, qPrintable(QString::number(tasks())));
        release.open();
        QTRY_COMPARE_WITH_TIMEOUT(tasks(), 0, Patience);
    }

    /// In a process that outlives its apps, the host window's, the background work of an app ends with the app: what
    /// has not started when it quits never does, and the process goes on with the work of the apps that follow.
    void theWorkOfAQuitAppEndsWithIt()
    {
        const TestHome &home = TestHome::current();
        home.clearRecords();
        LocalServices services;
        services.hold("/quit");
        const Release release;
        const auto convert = [](const QString &heldUntil, const QString &callback) {
            return QString("AppFrameWork.Image.imageToPng({data: '%1'}, %2);")
                .arg(QString(heldPicture(heldUntil).toBase64()), callback);
        };
        // A conversion for every thread of the pool, and more that wait for one; the app quits once told to.
        const int threads = QThread::idealThreadCount();
        constexpr int Waiting = 3;
        const QString quitter =
            QString("%1 fetch('%2', {mode: 'no-cors'}).finally(() => AppFrameWork.Application.quit());")
                .arg(convert(release.path(), "() => {}").repeated(threads + Waiting), services.url("/quit"));
        ScriptApp::package("quitter", "<script>" + quitter.toUtf8() + "</script>").app({{"container", "DocTaskpanel"}});
        // It says that it has converted its picture, which it does at once.
        const QString witnessRelease = home.write("witness", {});
        const QString witness =
            convert(witnessRelease,
                    QString("reply => fetch('%1' + reply.code, {mode: 'no-cors'})").arg(services.url("/converted/")));
        ScriptApp::package("witness", "<script>" + witness.toUtf8() + "</script>").app({{"container", "DocTaskpanel"}});

        LauncherProcess host({});
        QVERIFY(!host.waitForWindow().isEmpty());
        QByteArray errors;
        const auto conversions = [&](const QString &heldUntil) {
            errors += host.readAllStandardError();
            return errors.count("heldpicture: holding until " + QFile::encodeName(heldUntil) + '\n');
        };
        QCOMPARE(LauncherProcess({"open", "quitter"}).waitForExitCode(), 0);
        QVERIFY2(waitUntil([&] { return conversions(release.path()) == threads; }), errors.constData());
        services.release("/quit");
        QVERIFY(waitUntil([&] { return home.log().contains("Framework app quit. appId: quitter"); }));

        release.open();
        QCOMPARE(LauncherProcess({"open", "witness"}).waitForExitCode(), 0);
        QVERIFY(waitUntil([&] { return !services.requests("/converted/true").isEmpty(); }));
        // The witness's conversion came after the others in the queue, which would have started before it.
        QVERIFY(waitUntil([&] { return conversions(witnessRelease) == 1; }));
        QCOMPARE(conversions(release.path()), threads);

        QVERIFY(host.closeWindow());
        QCOMPARE(host.waitForExitCode(), 0);
    }

    void abandonedWorkKeepsTheExitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("the loop's success") << QStringList("0") << EXIT_SUCCESS;
        QTest::newRow("the loop's failure") << QStringList("3") << 3;
        // As a test's process: what it returns after its tests is not known to the scheduler.
        QTest::newRow("without a loop") << QStringList() << EXIT_FAILURE;
    }

    /// A process that abandons its background work ends as its event loop did, and never as a success that it may not
    /// have been.
    void abandonedWorkKeepsTheExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        TestHome::current().clearRecords();
        QProcess process;
        process.start(TestPaths::libraryFolder() + "/abandoningprocess", arguments);
        QVERIFY2(process.waitForFinished(Patience), qPrintable(process.errorString()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        QVERIFY(TestHome::current().log().contains("The process ends without waiting for its background work"));
    }

    void screenGrab()
    {
        bool minimised = false;
        const auto grab = whenShown([&](QWidget *overlay) {
            minimised = m_app->window()->isMinimized();
            const QPointer shown(overlay);
            QVERIFY(Mouse::drag(overlay, {10, 10}, {99, 49}, [] { return true; }));
            QVERIFY(waitUntil([&] { return !shown || !shown->isVisible(); }));
        });
        QCOMPARE(js(Grab), "undefined");
        QVERIFY(minimised);
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(100, 50));
        QTRY_VERIFY(!m_app->window()->isMinimized());
    }

    void reloadingDuringAModalCall()
    {
        QSignalSpy loaded(m_app->view(), &KCefViewWidget::sigLoadFinished);
        const auto grab = whenShown([&](QWidget *) { m_app->page()->load(QUrl(m_app->view()->params().url)); });
        m_app->start(QString("kept = ['old']; ") + Grab);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), Patience);
        QCOMPARE(js("[kept, Application.getAppInstanceCount().result]"), "[[],1]");
    }

    void closingDuringAModalCall()
    {
        const auto grab = whenShown([&](QWidget *) { m_app->end(); });
        m_app->start(Grab);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->env(), Patience);
    }
};

QUORVANE_TEST_MAIN(TestScriptTasks)
#include "tst_scripttasks.moc"
