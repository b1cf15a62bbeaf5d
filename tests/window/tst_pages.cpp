/*
 * Checks how the waiting and failure pages behave when shown, hidden and clicked. The first tests
 * judge movement from outside, by comparing grabbed images and counting paint events. The later
 * ones click a page's button and follow what comes of it: the signal, the notice that runs inside
 * the click, the package folders on disk and the telemetry records. The retry tests need the
 * switch set and the packages written before that click.
 */
#include "support/mouse.h"
#include "support/testmain.h"

#include "infrastructure/package/addonsdir.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "window/pages/kapperrorpage.h"
#include "window/pages/kapploadingpage.h"
#include "window/pages/kloadingclientwidget.h"
#include "window/pages/kloadingfailedclientwidget.h"
#include "window/pages/kwebloadingpage.h"
#include "window/pages/kwebnetworkerrpage.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPointer>

namespace {

class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void loadingPagesMoveWhileShown()
    {
        KLoadingClientWidget client(nullptr, "Notes");
        KWebLoadingPage web(nullptr);
        KAppLoadingPage app(nullptr, "Notes", {});
        for (QWidget *page : QWidgetList{&client, &web, &app}) {
            page->resize(400, 300);
            page->show();
            page->grab(); // lets the labels take the theme
            const QImage first = page->grab().toImage();
            QTRY_VERIFY2(page->grab().toImage() != first, page->metaObject()->className());
            page->hide();
        }

        // One page's ticks are the clock by which the hidden ones are seen to rest.
        const QImage webAtRest = web.grab().toImage();
        const QImage appAtRest = app.grab().toImage();
        const QImage clock = client.grab().toImage();
        client.show();
        QTRY_VERIFY(client.grab().toImage() != clock);
        QCOMPARE(web.grab().toImage(), webAtRest);
        QCOMPARE(app.grab().toImage(), appAtRest);
    }

    void failurePagesDoNotRepaintForEver()
    {
        KAppErrorPage app;
        KWebNetworkErrPage web(nullptr);
        KLoadingFailedClientWidget client(nullptr, "Notes");
        for (QWidget *page : QWidgetList{&app, &web, &client}) {
            page->resize(400, 300);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            // Installed once the window is exposed, so earlier paints are left out. It is
            // destroyed at the end of each turn of the loop, which also removes it from the page.
            PaintCounter paints;
            page->installEventFilter(&paints);
            // A page that asks for a new paint from each paint would come to roughly one per pass,
            // far over the limit of 20, while a few late paints are allowed.
            for (int turn = 0; turn < 200; ++turn)
                QCoreApplication::processEvents();
            QVERIFY2(paints.count < 20, page->metaObject()->className());
            page->hide();
        }
    }

    void errorPageAsksForAReload()
    {
        KAppErrorPage page;
        const QSignalSpy reloads(&page, &KAppErrorPage::reload);
        page.show();
        QVERIFY(Mouse::click(page.findChild<QAbstractButton *>()));
        QCOMPARE(reloads.count(), 1);
    }

    void retryClearsOnlyAPhotoToolsPackages_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("photo tool") << "lensocr" << true << true;
        QTest::newRow("switch off") << "lensocr" << false << false;
        QTest::newRow("other app") << "notes" << true << false;
    }

    void retryClearsOnlyAPhotoToolsPackages()
    {
        QFETCH(QString, appId);
        QFETCH(bool, switchOn);
        QFETCH(bool, cleared);
        const TestHome home;
        home.setSwitch("PhotoWebNetworkRetry", switchOn);
        const QString copy = TestPackage("lens_1.0.0.0").file("deep/.hidden", "x").folder();
        const QString neighbour = TestPackage("lens2_1.0.0.0").file("keep", "x").folder();
        const QString outside = home.write("outside/keep", "x");
        // Both links lead to a folder outside the pool, one from within the copy and one under a
        // name that itself starts with lens_. Clearing must not follow either, or outside/keep
        // would be lost.
        QVERIFY(QFile::link(home.path("outside"), copy + "/link"));
        QVERIFY(QFile::link(home.path("outside"), addonsDir(AddonsKind::Pool, false) + "/lens_link"));

        KWebNetworkErrPage page(nullptr);
        page.setAppInfo({appId, "Name", "menu"}, "lens");
        const QSignalSpy retries(&page, &KWebNetworkErrPage::retry);
        bool noticeCameFirst = false;
        // Queued before the click because the notice runs its own event loop inside click(); the
        // timer fires there and accepts it. In the rows without a notice the flag stays false, as
        // the cleared column expects.
        QTimer::singleShot(0, &page, [&] {
            if (auto *notice = page.findChild<QMessageBox *>()) {
                noticeCameFirst = retries.isEmpty() && QFile::exists(copy);
                notice->accept();
            }
        });
        page.findChild<QAbstractButton *>()->click();

        QCOMPARE(retries.count(), 1);
        QCOMPARE(noticeCameFirst, cleared);
        QCOMPARE(QFile::exists(copy), !cleared);
        QVERIFY(QFile::exists(neighbour + "/keep") && QFile::exists(outside));
        QCOMPARE(home.telemetry("vas_vortal_reload", "action"),
                 cleared ? QStringList({"reload", "clear"}) : QStringList());
    }

    void aPageThatGoesUnderItsNoticeClearsNothing()
    {
        const TestHome home;
        home.setSwitch("PhotoWebNetworkRetry", true);
        const QString copy = TestPackage("lens_1.0.0.0").file("keep", "x").folder();

        // On the heap, since the page is deleted in the middle of its own click; the QPointer then
        // turns null, which lets the test see it.
        QPointer<KWebNetworkErrPage> page = new KWebNetworkErrPage(nullptr);
        page->setAppInfo({"lensocr", "Name", "menu"}, "lens");
        const QSignalSpy retries(page.data(), &KWebNetworkErrPage::retry);
        QTimer::singleShot(0, [&] {
            if (page && page->findChild<QMessageBox *>())
                delete page.data();
        });
        page->findChild<QAbstractButton *>()->click();

        QVERIFY(!page);
        QCOMPARE(retries.count(), 0);
        QVERIFY(QFile::exists(copy + "/keep"));
        // The reload is recorded before the notice is answered, so it stays, while "clear" is
        // missing because the page was gone before that step.
        QCOMPARE(home.telemetry("vas_vortal_reload", "action"), QStringList("reload"));
    }
};

QUORVANE_TEST_MAIN(TestPages)
#include "tst_pages.moc"
