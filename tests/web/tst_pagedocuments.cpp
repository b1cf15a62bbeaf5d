// What a document of an app's page registers with the framework ends with the document, whatever ends it.

#include "support/localservices.h"
#include "support/pagedriver.h"
#include "support/shownapp.h"
#include "support/waituntil.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"
#include "tuzlite/web/kwebpage.h"

#include <QJsonArray>
#include <QTcpServer>

namespace {

constexpr char QueryClose[] = "builtin.event.queryclose";
/// A menu entry that the page takes for itself while it listens for it.
constexpr char AboutClicked[] = "AboutClicked";

QString literal(const QString &text)
{
    return KxWebViewJsApiRunner::stringLiteral(text);
}

/// A port of this machine that refuses connections: it was free a moment ago.
quint16 refusingPort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
}

/// Has the page listen for \a event as a page of its kind can, counting what it hears in heard().
bool listen(const PageDriver &page, const QString &event)
{
    if (!page.evaluate("Boolean(window.AppFrameWork)").toBool())
        return page.listen(event);
    const QString script = R"(window.heard = window.heard || {};
        heard[%1] = 0;
        AppFrameWork.Application.addAppEventListener({eventName: %1}, () => ++heard[%1]);
        true)";
    return page.evaluate(script.arg(literal(event))).toBool();
}

int heard(const PageDriver &page, const QString &event)
{
    if (!page.evaluate("Boolean(window.AppFrameWork)").toBool())
        return page.replies(event).size();
    return page.evaluate(QString("window.heard?.[%1] ?? 0").arg(literal(event))).toInt();
}

} // namespace

class TestPageDocuments : public QObject
{
    Q_OBJECT

    LocalServices m_services;

    static QList<TelemetryFields> closeReports() { return TestHome::current().telemetry("vas_vortal_titlebarclose"); }

    /// An app whose page lies on a site of the deployment's web domains.
    TestPackage servedApp(const QString &apptype) const
    {
        const QString site = m_services.url("/app").replace("127.0.0.1", "app.maker.localhost");
        return TestPackage(apptype.isEmpty() ? "plain" : "newweb").web().meta({{"apptype", apptype}, {"weburl", site}});
    }

private slots:
    void init()
    {
        m_services.reset();
        m_services.answer("/app", "<!DOCTYPE html><title>App</title><p>App", 200, "text/html");
        m_services.answer("/other", "<!DOCTYPE html><title>Other</title><p>No bridge is used here", 200, "text/html");
        m_services.answer("/sandboxed", "<!DOCTYPE html><title>Sandboxed</title><p>No script runs here", 200,
                          "text/html", {{"Content-Security-Policy", "sandbox"}});
        TestHome::current().setConfig({{"webDomains", QJsonArray{".maker.localhost"}}});
        TestHome::current().clearRecords();
    }

    void aGoneDocumentNeitherRefusesTheCloseNorTakesTheMenu_data()
    {
        QTest::addColumn<QString>("apptype");
        // What the page runs; nothing stands for its renderer's end.
        QTest::addColumn<QString>("road");
        for (const char *apptype : {"", "newweb"}) {
            const auto row = [apptype](const char *name, const QString &road) {
                QTest::addRow("%s page, %s", *apptype ? apptype : "plain", name) << QString(apptype) << road;
            };
            row("unreachable address", QString("location = 'http://127.0.0.1:%1/'").arg(refusingPort()));
            row("page of its site without the bridge", "location = '/other'");
            row("page of its site that runs no scripts", "location = '/sandboxed'");
            row("reload", "location.reload()");
            row("renderer crash", {});
        }
    }

    // A page that refuses every close and takes a menu entry for itself goes elsewhere. From then on the menu entry
    // reaches the app again, and a close through the window manager closes the window, not five clicks.
    void aGoneDocumentNeitherRefusesTheCloseNorTakesTheMenu()
    {
        QFETCH(QString, apptype);
        QFETCH(QString, road);
        const ShownApp app(servedApp(apptype));
        QVERIFY(app.ready());
        const PageDriver page(app);
        QVERIFY(apptype.isEmpty() ? page.init() : page.waitUntilLoaded());
        QVERIFY(listen(page, QueryClose) && listen(page, AboutClicked));
        const EventProbe menu(app.env(), AboutClicked);
        const auto clickMenu = [&app] { app.env()->transferEvent("ContainerEvent", {{"event", AboutClicked}}); };
        const auto closeByWindowManager = [&app] { runTool("wmctrl", {"-i", "-c", app.nativeId()}); };

        clickMenu();
        closeByWindowManager();
        QVERIFY(waitUntil([&] { return heard(page, QueryClose) == 1 && heard(page, AboutClicked) == 1; }));
        QVERIFY(app.window()->isVisible());
        QCOMPARE(menu.count(), 0);

        const qint64 registered = page.page()->documentId();
        if (road.isEmpty())
            QVERIFY(page.killRenderer());
        else
            page.page()->evaluate(road);
        QVERIFY(waitUntil([&] { return page.page()->documentId() != registered; }));

        clickMenu();
        QCOMPARE(menu.count(), 1);
        closeByWindowManager();
        QTRY_VERIFY_WITH_TIMEOUT(!app.window(), Patience);
        QCOMPARE(closeReports().size(), 1);
        QCOMPARE(closeReports().first().value("forceclosebyclickcount"), "false");
    }

    // The page calls a method that answers once its transfer ends, and reloads before. The next document, which has
    // a function of the callback's name, must not take the answer for its own.
    void aReplyDueToAGoneDocumentIsDropped()
    {
        const QString file = TestHome::current().write("upload.txt", "Text");
        m_services.hold("/upload");
        const RunningApp app(servedApp({}));
        const PageDriver page(app);
        QVERIFY(page.init());
        const QString callback = page.send("httpPutFile", {{"url", m_services.url("/upload")}, {"fileName", file}});
        QTRY_COMPARE_WITH_TIMEOUT(m_services.requests("/upload").size(), 1, Patience);

        const qint64 asked = page.page()->documentId();
        page.page()->evaluate("location.reload()");
        QVERIFY(waitUntil([&] { return page.page()->documentId() > asked; }) && page.waitUntilLoaded());
        page.record(callback);
        m_services.release("/upload");
        const auto dropped = [] { return TestHome::current().log().contains("Dropped a reply"); };
        QVERIFY(waitUntil([&] { return dropped() || !page.replies(callback).isEmpty(); }));
        QCOMPARE(page.replies(callback), QStringList());
    }
};

QUORVANE_TEST_MAIN(TestPageDocuments)
#include "tst_pagedocuments.moc"
