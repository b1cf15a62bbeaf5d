#include "documentservice.h"
#include "jsengine/tasks/kgleamproxy.h"
#include "scriptapp.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>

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
