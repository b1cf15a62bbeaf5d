// The host's browser page: who is trusted, which files it reads, and what a load reports.

#include "support/keyboard.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/pagedriver.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/web/dialog/kxcommonwebdialog.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebcookies.h"
#include "tuzlite/web/kwebpackage.h"
#include "tuzlite/web/kwebpage.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <atomic>
#include <thread>

#include <unistd.h>

namespace {

/// A page whose trusted documents find the host's calls in `window.host`.
struct Browser
{
    // The call handler captures this, so a Browser has to stay where it was built for as long as
    // its page lives.
    explicit Browser(const QString &appId = {})
        : page(KWebPage::create(appId))
        , driver(page.get())
        , loads(page.get(), &KWebPage::loadFinished)
        , posts(page.get(), &KWebPage::messagePosted)
    {
        // Puts the calls on window itself, where an inner frame's `parent.host` and the tests'
        // waits for `window.host` look for them.
        page->addDocumentScript("window.host = host;");
        // Answers in upper case, so that a reply can be told from an echo of the request: "two"
        // comes back as "TWO".
        page->setCallHandler([this](const QString &request) {
            calls << request;
            return request.toUpper();
        });
    }

    // True means only that the load was reported within Patience, not that it succeeded: a failed
    // load returns true as well, and its outcome is the first argument of the last entry in loads.
    bool open(const QString &address)
    {
        page->load(QUrl(address));
        return loads.wait(Patience);
    }

    // Has to stay the first member: members are built in the order of their declaration, and the
    // driver and both spies take page.get().
    std::unique_ptr<KWebPage> page;
    PageDriver driver;
    QSignalSpy loads;
    QSignalSpy posts;
    QStringList calls;
};

// What a document without the bridge can try: the channel's object with a guessed key, and its parent's.
const QByteArray Attack = R"(<script>
    window.attack = () => {
        for (const key of ["", "x", null]) {
            const message = {type: 9, object: "host", property: 1, value: [key, "attack"]};
            window.qt?.webChannelTransport.send(JSON.stringify(message));
        }
        try { parent.host.post("attack"); } catch {}
    };
    attack();
    parent.postMessage(typeof host, "*");
</script>)";

} // namespace

// All tests share one LocalServices. Since init() resets it before each test function and each
// data row, the pages and the request counts of one row don't reach the next.
class TestWebPage : public QObject
{
    Q_OBJECT

    LocalServices m_services;

    QString url(const QString &host, const QString &path) const
    {
        return m_services.url(path).replace("127.0.0.1", host);
    }
    // Serving a path again replaces its answer; tests use this to put their own document in place
    // of the "/page" from init(), or to change it halfway.
    void serve(const QString &path, const QByteArray &html, int status = 200)
    {
        m_services.answer(path, html, status, "text/html");
    }

private slots:
    void init()
    {
        m_services.reset();
        serve("/page", "<p>Page");
        // The leading dot makes an entry stand for the hosts below it, such as a.maker.localhost.
        // The tests of trust and of cookies build on these two entries.
        TestHome::current().setConfig({{"webDomains", QJsonArray{".maker.localhost", ".maker.example"}}});
    }

    void completesAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host") << "a.maker.example/x?y=1#z"
                              << "https://a.maker.example/x?y=1#z";
        // QUrl takes "a.maker.example" for the scheme here, because dots are allowed in one, and
        // "8443/x" for the path. Completion has to recognise the host and port in that.
        QTest::newRow("host and port") << "a.maker.example:8443/x"
                                       << "https://a.maker.example:8443/x";
        // Loopback is completed with http, where the other hosts get https.
        QTest::newRow("loopback") << "127.0.0.1:81/x?y"
                                  << "http://127.0.0.1:81/x?y";
        QTest::newRow("path") << "/opt/a b/index.html"
                              << "file:///opt/a b/index.html";
        // An address that has its scheme keeps it: http is not raised to https.
        QTest::newRow("complete") << "http://a.example/"
                                  << "http://a.example/";
        QTest::newRow("blank") << "about:blank"
                               << "about:blank";
    }

    void completesAddresses()
    {
        QFETCH(QString, address);
        // toString() decodes for display, which is why the expected file address holds a space and
        // not %20.
        QTEST(KWebAddress::completed(QUrl(address)).toString(), "expected");
    }

    // The cookie's domain is the host of the service site with a dot before it, so the hosts below
    // that site get it too.
    void cookiesNeverTravelInTheClear()
    {
        const QNetworkCookie cookie = KWebCookies::signInCookie("name", "value");
        QCOMPARE(KWebCookies::serviceSite(), QUrl("https://maker.localhost"));
        QCOMPARE(cookie.domain(), ".maker.localhost");
        QVERIFY(cookie.isSecure() && cookie.isHttpOnly());

        // The host matches ".maker.example" from init(), so it is plain http alone that empties
        // the service site and keeps the address out of the web domains.
        TestHome::current().setConfigValue("serviceSite", "http://maker.example");
        QVERIFY(KWebCookies::serviceSite().isEmpty());
        QVERIFY(!KWebAddress::isInWebDomains(QUrl("http://a.maker.example")));
    }

    void callsWorkFromTheFirstScript()
    {
        // The calls run while the document is still being parsed, so the bridge must be there
        // before its first script. host.call() has to return its answer at once, as the script
        // assigns it directly.
        serve("/page", "<script>host.post('one'); answer = host.call('two'); host.post('three')</script>");
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));
        QCOMPARE(browser.driver.evaluate("answer"), "TWO");
        // An empty answer must arrive as an empty string, not as null or undefined; the strict
        // comparison tells them apart.
        QCOMPARE(browser.driver.evaluate("host.call('') === ''"), true);
        // Posts reach the host later than the script runs, hence the polling. The list also shows
        // that they keep their order and that "two", being a call, is not among them.
        QTRY_COMPARE(browser.posts, QList<QVariantList>({{"one"}, {"three"}}));
        // The second page is created while the first still exists, and its id must be the greater
        // one.
        QVERIFY(Browser().page->browserId() > browser.page->browserId());
    }

    void innerFramesReachNothing_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("foreign") << "foreign.localhost";
        // Belonging to the web domains helps a document only in the main frame; in an inner frame
        // it must find as little as a foreign one.
        QTest::newRow("in the web domains") << "a.maker.localhost";
    }

    void innerFramesReachNothing()
    {
        QFETCH(QString, host);
        serve("/attack", Attack);
        // The listener is set before the iframe is parsed, so the frame's message can't come too
        // early.
        serve("/page", "<script>onmessage = e => seen = e.data</script><iframe src='" + url(host, "/attack").toUtf8()
                           + "'></iframe>");
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));
        // The frame posts `typeof host` as its last step, so by the time this arrives its own
        // tries have been made.
        QVERIFY(browser.driver.waitFor("seen === 'undefined'"));
        browser.driver.evaluate("host.post('own')");
        // Compares the whole list: a message that got through from the frame would stand beside
        // "own" and fail the test.
        QTRY_COMPARE(browser.posts, QList<QVariantList>({{"own"}}));
    }

    void trustFollowsTheMainFrame()
    {
        serve("/attack", Attack);
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));

        browser.page->evaluate("location = '" + url("foreign.localhost", "/attack") + "'");
        // window.attack exists only once the foreign document has run its script; before that, the
        // checks below could still meet the old page.
        QVERIFY(browser.driver.waitFor("window.attack"));
        // The page must drop a script meant for its own document while a foreign one is shown. The
        // driver still evaluates there, and so can tell that `leaked` was never set.
        browser.page->runJavaScript("window.leaked = true");
        QCOMPARE(browser.driver.evaluate("typeof host + typeof leaked"), "undefinedundefined");

        // While the app's address is on its way back, the foreign document is still there.
        m_services.hold("/page");
        // Repeated every millisecond, so that tries fall into the time between the request for the
        // new address and the arrival of its document.
        browser.page->evaluate("setInterval(attack, 1)");
        browser.page->load(QUrl(m_services.url("/page")));
        // The first request came from open(). The second proves that the new load is under way,
        // while the held answer keeps its document from arriving.
        QTRY_COMPARE(m_services.requests("/page").size(), 2);
        // Trust goes by the document that is shown, not by the address that was asked for.
        QVERIFY(!browser.page->isTrusted());
        m_services.release("/page");
        QVERIFY(browser.driver.waitFor("window.host"));

        browser.page->followLink(QUrl(url("a.maker.localhost", "/page")));
        // Waits for the host name, because window.host already holds in the document that is being
        // left.
        QVERIFY(browser.driver.waitFor("location.hostname === 'a.maker.localhost'"));
        browser.driver.evaluate("host.post('own')");
        // The spy has listened since the start, so this also covers each try of the foreign
        // document, including those during the held load.
        QTRY_COMPARE(browser.posts, QList<QVariantList>({{"own"}}));

        browser.page->followLink(QUrl(url("foreign.localhost", "/attack")));
        QVERIFY(browser.driver.waitFor("window.attack && !window.host"));
    }

    void eachDocumentEndsOnce_data()
    {
        // What the document runs; a path is loaded by the host instead, and nothing stands for the renderer's end.
        QTest::addColumn<QString>("navigation");
        // When true, documentEnded must come with the id of the first document; when false, that
        // document keeps its id and its calls.
        QTest::addColumn<bool>("ends");
        // Whether the next document gets an id of its own, greater than the first. Otherwise the
        // id falls to 0 and the page is no longer trusted.
        QTest::addColumn<bool>("followed");
        QTest::newRow("another page") << "location = '/other'" << true << true;
        QTest::newRow("reload") << "location.reload()" << true << true;
        // The engine's own error page takes the document's place, so it counts as a following
        // document although the load failed.
        QTest::newRow("the engine's error page") << "location = 'http://127.0.0.1:1/'" << true << true;
        QTest::newRow("blank") << "location = 'about:blank'" << true << true;
        QTest::newRow("a document that runs no scripts") << "location = '/sandboxed'" << true << false;
        QTest::newRow("the renderer's end") << QString() << true << false;
        // A fragment and a pushed history entry change the address within the same document.
        QTest::newRow("fragment") << "location = '#part'" << false << false;
        QTest::newRow("history entry") << "history.pushState({}, '', '/pushed')" << false << false;
        // A 204 answer, like the download below, gives the engine no document to show, so the
        // current one stays.
        QTest::newRow("no content") << "/none" << false << false;
        QTest::newRow("download") << "/file" << false << false;
    }

    // A document ends once, whatever takes its place, and then its calls are no longer heard. What leaves it in
    // place ends nothing.
    void eachDocumentEndsOnce()
    {
        QFETCH(QString, navigation);
        QFETCH(bool, ends);
        QFETCH(bool, followed);
        serve("/other", "<p>Other");
        // "sandbox" without "allow-scripts" turns scripts off in the document.
        m_services.answer("/sandboxed", "<p>Sandboxed", 200, "text/html", {{"Content-Security-Policy", "sandbox"}});
        m_services.answer("/none", "", 204, "text/html");
        m_services.answer("/file", "data", 200, "application/octet-stream",
                          {{"Content-Disposition", "attachment; filename=file.bin"}});
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));
        const qint64 first = browser.page->documentId();
        // Ids start above 0, which leaves 0 to mean that there is no document to speak of.
        QVERIFY(first > 0);
        // Created after the first load, so it records only what ends from here on.
        QSignalSpy ended(browser.page.get(), &KWebPage::documentEnded);

        if (navigation.isEmpty())
            QVERIFY(browser.driver.killRenderer());
        else if (navigation.startsWith('/'))
            QVERIFY(browser.open(m_services.url(navigation))); // reports a failed load once it is done with it
        else
            browser.page->evaluate(navigation);

        if (!ends) {
            // A message that still arrives shows that the old document is alive and heard, and
            // gives a wrong end the time to show up before the checks below.
            browser.driver.evaluate("host.post('still')");
            QTRY_COMPARE_WITH_TIMEOUT(browser.posts, QList<QVariantList>({{"still"}}), Patience);
            QCOMPARE(browser.page->documentId(), first);
            QVERIFY(ended.isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), Patience);
        // Comparing the whole list catches a second end as well as one that names another
        // document.
        QCOMPARE(ended, QList<QVariantList>({{first}}));
        if (followed) {
            // Polled, because the new document may get its id only after the old one has ended.
            QTRY_VERIFY_WITH_TIMEOUT(browser.page->documentId() > first, Patience);
        } else {
            QCOMPARE(browser.page->documentId(), 0);
            QVERIFY(!browser.page->isTrusted());
        }
    }

    void readsOnlyThePackage_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("file") << "file://" + TestHome::current().path("addons");
        QTest::newRow("local scheme") << QString(KWebPackage::LocalBaseUrl) + "/addons";
    }

    void readsOnlyThePackage()
    {
        QFETCH(QString, base);
        const TestHome &home = TestHome::current();
        // "app-other" begins with the name of the registered "app" directory, so a check that
        // merely compared the start of the path would let this file through.
        const QString secret = home.write("addons/app-other/secret.txt", "secret");
        home.write("addons/app/index.html", "<p>App");
        home.write("addons/app/own.txt", "own");
        home.write("addons/shared/shared.txt", "shared");
        // The link lies inside the package but leads out of it, so the target has to count and not
        // the name.
        QFile::link(secret, home.path("addons/app/link.txt"));
        // Registers two of the three directories, and does so before the Browser for this id is
        // created.
        KWebPackage::registerApp("reader",
                                 {{{"app", home.path("addons/app")}, {"shared", home.path("addons/shared")}}, {}});

        Browser browser("reader");
        QVERIFY(browser.open(base + "/app/index.html"));
        QVERIFY(browser.page->isTrusted());
        // The request is synchronous, and a refused one throws, so evaluate() yields either the
        // text or "refused". An empty text would not pass for a refusal.
        const auto read = [&](const QString &address) {
            return browser.driver
                .evaluate("try { const r = new XMLHttpRequest; r.open('GET', '" + address
                          + "', false); r.send(); r.responseText } catch { 'refused' }")
                .toString();
        };
        QCOMPARE(read("own.txt"), "own");
        QCOMPARE(read("../shared/shared.txt"), "shared");
        // The ways out: an absolute address, a sibling directory, the link, the sibling with its
        // slashes encoded as %2F, and the directory above.
        for (const QString &address : {"file://" + secret, QString("../app-other/secret.txt"), QString("link.txt"),
                                       QString("..%2Fapp-other%2Fsecret.txt"), QString("..")}) {
            QCOMPARE(read(address), "refused");
        }

        // Succeeds because a report comes, though it is one of failure. The document already shown
        // has to stay, hence "App" below.
        QVERIFY(browser.open("file://" + secret));
        QCOMPARE(browser.loads.last().first(), false);
        QCOMPARE(browser.driver.evaluate("document.body.textContent"), "App");
    }

    void aServedFileSwappedForALinkIsNeverRead()
    {
        // The check and the read each opened the path for itself, so a file that turned into a link in between was
        // read where the link led. A "file" address is opened by the engine itself after the check, which no handler
        // of ours can stand in for.
        const QString base = QString(KWebPackage::LocalBaseUrl) + "/addons";
        const TestHome &home = TestHome::current();
        const QByteArray secret = QFile::encodeName(home.write("addons/other/secret.txt", "secret"));
        home.write("addons/app/index.html", "<p>App");
        const QByteArray own = QFile::encodeName(home.write("addons/app/own.txt", "own"));
        const QByteArray flipping = QFile::encodeName(home.path("addons/app/flip.txt"));
        // Lies in the same directory as the target, because rename() replaces a name in one step
        // only within a file system.
        const QByteArray spare = flipping + ".new";
        KWebPackage::registerApp("swapped", {{{"app", home.path("addons/app")}}, {}});

        // Each turn renames a regular file, then a link to the secret, over the name that the page reads.
        std::atomic_bool flip = true;
        // Stands for another process that changes the package while it is being read.
        std::thread flipper([&] {
            for (bool asLink = false; flip; asLink = !asLink) {
                ::unlink(spare.constData());
                // The spare name is unlinked first because neither call replaces an existing name.
                // The hard link brings a complete file at once, so the page can't meet a
                // half-written one.
                if ((asLink ? ::symlink(secret.constData(), spare.constData())
                            : ::link(own.constData(), spare.constData()))
                    == 0)
                    ::rename(spare.constData(), flipping.constData());
            }
        });
        // Joins on every way out, including a failed QVERIFY, which returns early; destroying a
        // thread that is still joinable ends the process. Declared after all that the thread uses,
        // so it joins while those objects still exist.
        const auto stop = qScopeGuard([&] {
            flip = false;
            flipper.join();
        });

        Browser browser("swapped");
        QVERIFY(browser.open(base + "/app/index.html"));
        // The changing query gives each read an address of its own, so a cached answer can't stand
        // in for a fresh one. An empty text counts as refused here.
        const QStringList reads = browser.driver
                                      .evaluate(R"(Array.from({length: 400}, (_, i) => {
                                          try {
                                              const r = new XMLHttpRequest;
                                              r.open('GET', 'flip.txt?' + i, false);
                                              r.send();
                                              return r.responseText || 'refused';
                                          } catch { return 'refused'; }
                                      }).join(','))")
                                      .toString()
                                      .split(',');
        QCOMPARE(reads.size(), 400);
        QVERIFY2(!reads.contains("secret"), qPrintable(QString("read %1 times").arg(reads.count("secret"))));
        // Without one successful read, a page that was refused all 400 times would pass as well.
        QVERIFY2(reads.contains("own"), qPrintable(reads.join(',').left(200)));
    }

    void eachAppHasItsOwnStorage()
    {
        // Each visit loads the same origin, so only the app id can separate the storage. The
        // Browser is gone when the visit returns, so the "xx" of the third shows that storage
        // outlives its page.
        const auto visit = [this](const QString &appId) {
            KWebPackage::registerApp(appId, {});
            Browser browser(appId);
            browser.open(m_services.url("/page"));
            return browser.driver.evaluate("localStorage.visits = (localStorage.visits || '') + 'x'");
        };
        QCOMPARE(visit("first"), "x");
        QCOMPARE(visit("second"), "x");
        QCOMPARE(visit("first"), "xx");
    }

    void writesItsConsoleToTheLog()
    {
        // One call a line, so that each message names its own.
        serve("/console", "<script>\nconsole.log('said %1');\nconsole.warn('warned');\nconsole.error('failed');\n"
                          "missingFunction();\n</script>");
        Browser browser("talker");
        // The query must not reach the log: the source expected below ends at "/console".
        QVERIFY(browser.open(m_services.url("/console?key=secret")));
        const QString source = " source: " + m_services.url("/console") + ", line: ";
        const QStringList lines{
            "info console: [talker] said %1" + source + '2',
            "warning console: [talker] warned" + source + '3',
            "error console: [talker] failed" + source + '4',
            "error console: [talker] Uncaught ReferenceError: missingFunction is not defined" + source + '5',
        };
        for (const QString &line : lines)
            QTRY_VERIFY2(TestHome::current().log().contains(line), qPrintable(line));
    }

    void reportsLoads_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QVariant>("status");
        QTest::newRow("page") << m_services.url("/page") << QVariant(200);
        QTest::newRow("no scheme") << m_services.url("/page").remove("http://") << QVariant(200);
        // One inner frame fails and the other loads; the report speaks for the main document
        // alone.
        QTest::newRow("broken inner frame") << m_services.url("/framed") << QVariant(200);
        // No server answers for about:blank, so it succeeds with status 0.
        QTest::newRow("blank") << "about:blank" << QVariant(0);
        QTest::newRow("the server's error page") << m_services.url("/missing") << QVariant(400);
        // An invalid status stands for a failed load: reportsLoads() then expects false and no
        // detailed signal.
        QTest::newRow("an error without a page") << m_services.url("/empty") << QVariant();
        QTest::newRow("unreachable") << "http://127.0.0.1:1/" << QVariant();
    }

    void reportsLoads()
    {
        QFETCH(QString, address);
        QFETCH(QVariant, status);
        serve("/framed", "<iframe src='http://127.0.0.1:1/'></iframe><iframe src='/page'></iframe>");
        serve("/missing", "<p>Not here", 404);
        serve("/empty", "", 500);

        QWidget parent;
        KxWebViewContainer container(&parent, {});
        QSignalSpy plain(&container, &KxWebViewContainer::loadFinished);
        QSignalSpy detailed(&container, &KxWebViewContainer::loadFinishedWithDetail);
        container.createBrowser("about:blank");
        container.loadURL(QUrl(address));

        QVERIFY(plain.wait(Patience));
        // One report in all, although the container already started on about:blank before it was
        // given the address.
        QCOMPARE(plain, QList<QVariantList>({{status.isValid()}}));
        QCOMPARE(detailed.size(), int(status.isValid()));
        // After a failure the detailed list is empty, and value() then yields an invalid QVariant,
        // which equals the invalid status of that row.
        QCOMPARE(detailed.value(0).value(3), status);
    }

    // The engine reports a load once all of it has come, and a server may never answer: a load gives way in time.
    void aLoadThatDoesNotEndGivesWay_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QList<QVariantList>>("reports");
        // Long enough for the document to come first, on a busy machine too.
        QTest::newRow("a picture that never comes") << "/picture" << 4000 << QList<QVariantList>{{true, 200}};
        // Gives up after 300 ms with {false, 0}; once the answer is released, the late document is
        // reported as {true, 200}.
        QTest::newRow("a server that never answers") << "/page" << 300 << QList<QVariantList>{{false, 0}, {true, 200}};
    }

    void aLoadThatDoesNotEndGivesWay()
    {
        QFETCH(QString, held);
        QFETCH(int, timeoutMs);
        QFETCH(QList<QVariantList>, reports);
        serve("/page", "<p>Page<img src='/picture'>");
        m_services.answer("/picture", "", 200, "image/png");
        m_services.hold(held);
        Browser browser;
        browser.page->setLoadTimeout(timeoutMs);
        // Watches the engine itself, since the page may rightly report nothing more after the
        // release.
        QSignalSpy engineDone(browser.driver.engine(), SIGNAL(loadFinished(bool)));
        // Keeps the arguments at 0 and 2, success and status, of each report so far.
        const auto outcomes = [&browser] {
            QList<QVariantList> okAndStatus;
            for (const QVariantList &load : qAsConst(browser.loads))
                okAndStatus.append({load[0], load[2]});
            return okAndStatus;
        };
        QVERIFY(browser.open(m_services.url("/page")));
        QCOMPARE(outcomes(), reports.mid(0, 1));

        // What comes later is news only to a load that failed.
        m_services.release(held);
        // Only after the engine has finished can a surplus report be ruled out: the picture row
        // must still have its single {true, 200}.
        QVERIFY(engineDone.wait(Patience));
        QCOMPARE(outcomes(), reports);
    }

    void refusesUntrustedCertificates()
    {
        LocalServices untrusted(LocalServices::UntrustedCertificate);
        untrusted.answer("/page", "<p>Page", 200, "text/html");
        Browser browser;
        // A refused certificate still ends in a report, so open() succeeds and the failure shows
        // in its first argument.
        QVERIFY(browser.open(untrusted.url("/page")));
        QCOMPARE(browser.loads.last().first(), false);
        QVERIFY(!browser.page->isTrusted());
    }

    void survivesDeletionInsideACall()
    {
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));
        // Replaces the handler from Browser. The nested loop acts like a dialog: the page is
        // deleted at once while this handler is still running, and 50 ms later the handler returns
        // an answer to a page that is gone.
        browser.page->setCallHandler([&](const QString &) {
            QEventLoop dialog;
            QTimer::singleShot(0, &dialog, [&] { browser.page.reset(); });
            QTimer::singleShot(50, &dialog, &QEventLoop::quit);
            dialog.exec();
            return QString("late");
        });
        browser.page->evaluate("host.call('')");
        QTRY_VERIFY(!browser.page);
        // A new page must still load, so the deletion left nothing shared behind in a broken
        // state.
        QVERIFY(Browser().open(m_services.url("/page")));
    }

    void survivesDeletionUnderAnAlert()
    {
        Browser browser;
        QVERIFY(browser.open(m_services.url("/page")));
        QTimer watch;
        // The timer keeps firing in the alert's own event loop, and so deletes the page while its
        // alert is open.
        watch.callOnTimeout([&] {
            if (QApplication::activeModalWidget())
                browser.page.reset();
        });
        watch.start(10);
        browser.page->evaluate("alert('wait')");
        // The alert has to go along with its page; one left open would block the application.
        QTRY_VERIFY_WITH_TIMEOUT(!browser.page && !QApplication::activeModalWidget(), Patience);
    }

    // The page's own modal dialog takes the first Escape, and the web dialog the next.
    void webDialogLeavesThePageItsEscape()
    {
        serve("/page", "<dialog id='inner'><p>Unsaved</dialog><script>inner.showModal()</script>");
        // The dialog deletes itself when it closes, which turns the QPointer null; the test never
        // deletes it.
        const QPointer dialog = new tuzlite::KxCommonWebDialog(nullptr, 400, 300);
        dialog->showWindow(m_services.url("/page"));
        const PageDriver page(dialog);
        QVERIFY(page.waitUntilLoaded());
        // Gives the page the keyboard focus.
        QVERIFY(Mouse::click(page.page()));

        QVERIFY(Keyboard::press(page, "Escape"));
        // Waits for the first Escape to take effect, so that the second can't reach the page's
        // dialog too.
        QVERIFY(page.waitFor("!inner.open"));
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(Keyboard::press(page, "Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, Patience);
    }

    void webDialogRetriesAndObeysItsPage()
    {
        serve("/page", "<p>Down", 503);
        const QPointer dialog = new tuzlite::KxCommonWebDialog(nullptr, 400, 300);
        QSignalSpy notices(dialog, &tuzlite::KxCommonWebDialog::notifyInfo);
        dialog->showWindow(m_services.url("/page"));
        const auto buttons = dialog->findChildren<KLiteButton *>();
        // Takes the first button with a text for the retry; it becomes visible once the 503 has
        // been reported.
        KLiteButton *retry =
            *std::find_if(buttons.begin(), buttons.end(), [](auto *b) { return !b->text().isEmpty(); });
        QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), Patience);

        // The address stays the same and only the answer changes, so the page can come up only if
        // the retry asks the server again.
        serve("/page", "<p>Up");
        retry->click();
        const PageDriver page(dialog);
        QVERIFY(page.waitUntilLoaded());
        QCOMPARE(page.call("notifyInfo", {{"name", "paid"}, {"info", "7"}})["result"], true);
        // Compared without waiting: the notice has to be out before the page gets the result of
        // its call.
        QCOMPARE(notices, QList<QVariantList>({{"paid", "7"}}));
        page.send("closeWindow");
        QTRY_VERIFY(!dialog);
    }
};

QUORVANE_TEST_MAIN(TestWebPage)
#include "tst_webpage.moc"
