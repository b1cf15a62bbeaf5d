/*
 * Sends menu events to a running app and checks what follows: the dialogs, the links they open,
 * the telemetry and the log. A test that expects a dialog first registers a callback with
 * whenShown() and then calls click(), because the callback must look at the dialog while it is
 * open. Values the callback stores in locals are compared after click() has returned. Links end up
 * in m_openedUrls through the handlers set in initTestCase(), and init() empties that list before
 * the next test. The upload time in the settings outlives a single dialog, so tests that depend on
 * it write it themselves or need it to be null.
 */
#include "actions/dialogs/kappaboutdlg.h"
#include "actions/dialogs/kappdeclarationdlg.h"
#include "actions/dialogs/kappqrcodebox.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "support/keyboard.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/whenshown.h"
#include "tuzlite/script/kjsbrowser.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/kliteclickablelabel.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"
#include "vorn/config/settings.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QStackedWidget>
#include <QToolTip>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Settings key of the last log upload. A null time stands for no upload, and the dialog derives
// the state of its upload link from this value.
const char UploadTime[] = "kframework/uploadLogTime";

// Encodes a square of one colour in memory. With a single colour, one pixel from the middle is
// enough to tell which of the package's pictures a dialog has loaded.
QByteArray png(const QColor &color)
{
    // RGB32 carries no transparency, so a transparent corner seen later in the logo comes from the
    // dialog's rounding and not from the file.
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    // QBuffer is not opened beforehand, since the image writer opens a closed device for writing
    // by itself.
    image.save(&buffer, "png");
    return buffer.data();
}

// Builds the package shared by the tests here. It holds a red and a blue picture, so metadata that
// names one and falls back to the other gives results that can be told apart.
TestPackage package(const QJsonObject &meta = {})
{
    return TestPackage("notes").native().file("red.png", png(Qt::red)).file("blue.png", png(Qt::blue)).meta(meta);
}

// Takes the place of a click on a menu entry by sending the event that carries it. The event's own
// name travels in the payload, and a receiver of that name gets the same payload, with "event" and
// "name" in it.
void click(const RunningApp &app, const QString &event, const QString &name = {})
{
    app.env()->transferEvent("ContainerEvent", {{"event", event}, {"name", name}});
}

/// Starting a process takes descriptors, and there are too few to be had while \a action runs.
template <typename Action>
void withoutNewProcesses(Action action)
{
    // The limits in force are kept so that they can be put back once the action is over.
    rlimit normal{};
    getrlimit(RLIMIT_NOFILE, &normal);
    // One pipe can still be made: too little to start a process, but UBSan needs it to probe memory.
    int spare[2];
    // A pipe takes the lowest free descriptors, so closing both ends at once shows which numbers
    // come next. If this fails, the function returns before the limit is touched and the action
    // does not run.
    QVERIFY(pipe(spare) == 0 && close(spare[0]) == 0 && close(spare[1]) == 0);
    // The soft limit is one above the highest number allowed: with 20 and 21 spare it becomes 22,
    // which leaves room for exactly that pair. The hard limit stays as it was, as an unprivileged
    // process could not raise it again.
    const rlimit tight{rlim_t(spare[1] + 1), normal.rlim_max};
    setrlimit(RLIMIT_NOFILE, &tight);
    action();
    // Without this the rest of the test could open hardly any file, among them the log it waits
    // for.
    setrlimit(RLIMIT_NOFILE, &normal);
}

// Joins the texts of all labels below the window with bars. Searching for "|Notes|" therefore
// matches a whole label and not a part of one, but the first and the last label have no bar on
// their outer side.
QString textsOf(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts.append(label->text());
    return texts.join('|');
}

/// Whether the About dialog shows the framework's picture in place of the app's logo.
bool showsStandInLogo(const QWidget *dialog)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    const auto logo = std::find_if(labels.begin(), labels.end(), [](const QLabel *label) {
        // The label is found by a dynamic property, so the match depends neither on its text nor
        // on its place in the layout.
        return label->property("qtspyName") == "KAppAboutClientWidget_lbLogo";
    });
    if (logo == labels.end() || !(*logo)->isVisible())
        return false;
    // The framework's picture is rendered at the label's size, because images of different sizes
    // never compare equal. The null check matters too: two null images are equal, and a picture
    // that failed to load would pass for a match.
    const QImage standIn = KDrawHelper::loadIcon("default_app", *logo).pixmap((*logo)->size()).toImage();
    return !standIn.isNull() && (*logo)->pixmap().toImage() == standIn;
}

} // namespace

// The private slots are the test functions, and a slot ending in _data supplies the rows for its
// namesake. A failed check inside a whenShown() callback leaves only the callback, so several
// tests set a flag or value there and check it after the click.
class TestMenuDialogs : public QObject
{
    Q_OBJECT

    QList<QUrl> m_openedUrls;

public slots:
    // Qt calls this by name for the schemes registered in initTestCase(), which is why it has to
    // be a slot.
    void openUrl(const QUrl &url) { m_openedUrls.append(url); }

private slots:
    void initTestCase()
    {
        // The file scheme is caught as well, so a local link that should be refused would be
        // counted here instead of reaching the desktop. The "refused link" row relies on that.
        for (const char *scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }

    // Runs before each test function and each data row, so counts of opened links and lists of
    // telemetry start from nothing.
    void init()
    {
        m_openedUrls.clear();
        TestHome::current().clearRecords();
    }

    // A row gives the event, the keys pressed beforehand, the button that should then have the
    // focus, the final key, whether that key closes the dialog, and how many links it opens. A
    // null button name means that no button may show a focus ring.
    void keyboardAlone_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("opened");
        QTest::newRow("about: Enter") << "AboutClicked"
                                      << "" << QString() << "Return" << true << 0;
        // OK is the only stop, so a second Tab stays on it.
        QTest::newRow("about: Tab to OK") << "AboutClicked"
                                          << "Tab Tab"
                                          << "OK"
                                          << "Return" << true << 0;
        QTest::newRow("declaration: Enter") << "DeclareClicked"
                                            << "" << QString() << "Return" << true << 0;
        QTest::newRow("declaration: Tab to OK") << "DeclareClicked"
                                                << "Tab"
                                                << "OK"
                                                << "space" << true << 0;
        // The second Tab reaches the operation button. Return then acts on that button and not on
        // OK, so one link opens and the dialog stays.
        QTest::newRow("declaration: Tab to the operation") << "DeclareClicked"
                                                           << "Tab Tab"
                                                           << "Terms"
                                                           << "Return" << false << 1;
    }

    void keyboardAlone()
    {
        QFETCH(QString, moves);
        QFETCH(QString, focused);
        QFETCH(QString, press);
        // One package serves both dialogs: the About rows need only the icon, the declaration rows
        // the other keys.
        const RunningApp app(package({{"icon_about", "/red.png"},
                                      {"usedDeclaration", "Use with care."},
                                      {"hasOperation", true},
                                      {"operationText", "Terms"},
                                      {"operatorURL", "https://operator.example/terms"}}));
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        const auto watch = whenShown([&](QWidget *window) {
            // Key presses go to the active window, so the dialog has to be active before the first
            // one.
            QVERIFY(QTest::qWaitForWindowActive(window));
            const auto buttons = window->findChildren<KLiteButton *>();
            QVERIFY(!buttons.isEmpty());
            if (!moves.isEmpty())
                QVERIFY(Keyboard::press(window, moves));
            // In the rows without a button name nothing is found, and the focus check is skipped.
            // The ring check below still covers all the buttons.
            const auto button = std::find_if(buttons.begin(), buttons.end(),
                                             [&](const KLiteButton *each) { return each->text() == focused; });
            if (button != buttons.end())
                QTRY_COMPARE(window->focusWidget(), *button);
            // Checks the buttons without focus too: after "Tab Tab" in the declaration, "Terms"
            // must show the ring and "OK" must not.
            for (KLiteButton *each : buttons)
                QCOMPARE(Keyboard::showsFocusRing(each), each->text() == focused);

            QVERIFY(Keyboard::press(window, press));
            QFETCH(int, opened);
            QTRY_COMPARE(m_openedUrls.size(), opened);
            QFETCH(bool, closes);
            QTRY_COMPARE(!window->isVisible(), closes);
        });
        QFETCH(QString, event);
        click(app, event);
    }

    // A probe that listens for AboutClicked or ActionClicked stands in for a host that handles the
    // click itself. Its presence alone keeps the built-in dialog from opening.
    void receiverTakesTheClickFromTheDefault()
    {
        const RunningApp app(package());
        const EventProbe about(app.env(), "AboutClicked");
        const EventProbe action(app.env(), "ActionClicked");
        // Differs from the real event only in case. The probe receives nothing although that very
        // name is sent below, so such a name is not passed on.
        const EventProbe stranger(app.env(), "aboutclicked");
        const auto watch = whenShown([](QWidget *) { QFAIL("a dialog has opened"); });

        click(app, "AboutClicked", "about");
        click(app, "ActionClicked", "share");
        click(app, "aboutclicked");
        QCOMPARE(about.payloads, QList<QVariantMap>({{{"event", "AboutClicked"}, {"name", "about"}}}));
        QCOMPARE(action.count(), 1);
        QCOMPARE(stranger.count(), 0);
        // The list is compared as a whole, so the About click must leave no entry under this
        // telemetry event.
        QCOMPARE(TestHome::current().telemetry("vas_vortal_assistmenu", "name"), QStringList{"share"});
    }

    void smallReceivers()
    {
        const RunningApp app(package());
        const EventProbe skins(app.env(), "SkinChanged");
        for (const char *name : {"dark", "light"})
            qApp->findChild<KSkin *>()->switchSkin(name);
        // Both switches must arrive once and in order; a repeated or merged event would change the
        // list.
        QCOMPARE(skins.payloads, QList<QVariantMap>({{{"name", "dark"}}, {{"name", "light"}}}));

        const KJSBrowser browser;
        // Registering ties the browser's id to the environment that sent the event, and the lookup
        // by id must then lead back to it.
        app.env()->transferEvent("AppFramework_Con_RegisterBrowserIdAppEnv", {{"browserId", browser.id()}});
        QCOMPARE(KFrameworkEnv::instance().getAppEnv(browser.id()), app.env());

        app.env()->transferEvent("SendInfoAiUpgradeTmx", {{"action", "click"}});
        QVERIFY(TestHome::current().telemetry("vas_vortal_titlebar", "action").contains("click"));
    }

    void jumpOpensItsLinkAndAlwaysReportsTheClick()
    {
        const RunningApp app(package());
        // This event has no jump_type, so its link stays closed, while the second one with
        // jump_type 1 opens its own. Both button names are reported all the same.
        app.env()->transferEvent("VipLogoClicked",
                                 {{"corvix_action_btn_name", "plain"}, {"link", "https://a.example/"}});
        app.env()->transferEvent(
            "VipLogoClicked", {{"corvix_action_btn_name", "badge"}, {"link", "https://b.example/"}, {"jump_type", 1}});
        QCOMPARE(m_openedUrls, QList<QUrl>{QUrl("https://b.example/")});
        QCOMPARE(TestHome::current().telemetry("corvix_click", "button_name"), QStringList({"plain", "badge"}));
    }

    void feedbackAttachmentsAreIndexed()
    {
        const RunningApp app(package().app({{"frmtype", "independent"}}));
        // Sends the paths and returns what the index then holds, as pictures, a bar and documents.
        const auto attach = [&](const char *paths) -> QString {
            app.env()->transferEvent("TriggerFeedback", {{"fbUploadPaths", paths}});
            QSettings index(TestHome::current().path("devevo/data/TempUploadData/path.cfg"), QSettings::IniFormat);
            // The group is named after the MD5 of the first path. Both calls below start with
            // a.png and so write to the same group.
            index.beginGroup(QCryptographicHash::hash("a.png", QCryptographicHash::Md5).toHex());
            return index.value("picturePath").toString() + '|' + index.value("documentPath").toString();
        };
        // With further files the first path serves only as the key, and the others are sorted by
        // extension in any case: b.PNG is a picture, c.docx a document. Alone, a.png is listed as
        // the picture, and the document of the call before must be gone.
        QCOMPARE(attach("a.png;b.PNG;c.docx"), QString("b.PNG|c.docx"));
        QCOMPARE(attach("a.png"), QString("a.png|"));
    }

    // The colour in the middle tells which file was used, and "round" tells whether the corner was
    // cut away.
    void aboutLogo_data()
    {
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QColor>("middle");
        QTest::addColumn<bool>("round");
        QTest::newRow("package file") << QJsonObject{{"icon_about", "/red.png"}} << QColor(Qt::red) << true;
        QTest::newRow("not cut") << QJsonObject{{"icon_about", "/red.png"}, {"icon_not_cut", true}} << QColor(Qt::red)
                                 << false;
        QTest::newRow("app icon instead") << QJsonObject{{"icon_about", "/gone.png"}} << QColor(Qt::blue) << true;
        // Its leading "/" stands for the package, as for every other icon of the metadata.
        QTest::newRow("the metadata's own app icon instead")
            << QJsonObject{{"icon_about", "/gone.png"}, {"appicon", "/red.png"}} << QColor(Qt::red) << true;
    }

    void aboutLogo()
    {
        QFETCH(QJsonObject, meta);
        // The row's keys and this one are combined. The last row thus has both "appicon" and
        // "appIcon", which differ only in case, and its red result shows that "appicon" goes
        // first.
        const RunningApp app(package(meta).meta({{"appIcon", "blue.png"}}));
        QImage logo;
        // The picture is copied while the dialog is open, since the dialog may be gone once
        // click() returns.
        const auto watch =
            whenShown([&](QWidget *window) { logo = qobject_cast<KAppAboutDlg *>(window)->logo().toImage(); });
        click(app, "AboutClicked");
        QTEST(logo.pixelColor(logo.rect().center()), "middle");
        QTEST(logo.pixelColor(0, 0).alpha() == 0, "round");
        QVERIFY(!TestHome::current().log().contains("no icon can be read"));
    }

    // No icon is still to come: the app is shown at once with the framework's picture, and the log names what failed.
    void aboutWithoutAnyIconNamesThem()
    {
        // The package is kept in a variable because the expected log line below needs its folder.
        const TestPackage notes = package({{"icon_about", "/gone.png"}, {"appIcon", "missing.png"}});
        const RunningApp app(notes);
        // No page has the index -1, so the comparison fails if the callback never runs.
        int page = -1;
        QString texts;
        const auto watch = whenShown([&](QWidget *window) {
            page = window->findChild<QStackedWidget *>()->currentIndex();
            texts = textsOf(window);
            QVERIFY(showsStandInLogo(window));
        });
        click(app, "AboutClicked");
        QCOMPARE(page, int(KAppAboutClientWidget::InfoPage));
        QVERIFY2(texts.contains("|App Version:") && texts.contains("|Upload Log|"), qPrintable(texts));
        const QString log = TestHome::current().log();
        const QString line =
            "warning quorvane: [KAppAboutDlg::showDialog] no icon can be read for the logo; the dialog "
            "shows the framework's picture icon_about: %1/gone.png, appIcon: %1/missing.png";
        // arg() fills in both places marked %1, so each of the two names must be logged as a path
        // inside the package, with or without a leading slash in the metadata.
        QVERIFY2(log.contains(line.arg(notes.folder())), qPrintable(log));
    }

    void aboutShowsTheMetadata()
    {
        TestHome::current().setConfigValue("domains", QJsonObject{{"feedback", "https://feedback.example"}});
        const RunningApp app(package({{"icon_about", "/red.png"}, {"applicationName", "Notes"}, {"author", "Ada"}}));
        QString texts;
        const auto watch = whenShown([&](QWidget *window) {
            QCOMPARE(window->parentWidget(), app.window());
            QCOMPARE(window->size(), QSize(469, 320));
            texts = textsOf(window);
            // The signal is emitted with an empty link, so the address that opens has to come from
            // the configured feedback domain.
            emit qobject_cast<QLabel *>(app.spy("KAppAboutClientWidget_lbFeedback"))->linkActivated({});
            QVERIFY(Mouse::click(app.spy("KAppAboutClientWidget_confirmBtn")));
            QVERIFY(!window->isVisible());
        });
        click(app, "AboutClicked");
        for (const char *text : {"|Notes|", "|Ada|", "|Other|", "authenticity, legality"})
            QVERIFY2(texts.contains(text), text);
        // value(0) gives an empty URL if nothing was opened, so the comparison fails cleanly
        // instead of reading past the end.
        QCOMPARE(m_openedUrls.value(0).host(), "feedback.example");
        QVERIFY(!app.find<KAppAboutDlg>());
    }

    void aboutKeepsItsFrame_data()
    {
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("without a logo") << QJsonObject{{"icon_about", "/gone.png"}} << false;
        QTest::newRow("log uploaded") << QJsonObject{{"icon_about", "/red.png"}} << true;
    }

    // Whatever the page shows, the dialog keeps its size and its border on every side.
    void aboutKeepsItsFrame()
    {
        QFETCH(QJsonObject, meta);
        QFETCH(bool, uploaded);
        // The time has to be stored before the dialog opens, as the text of its link depends on
        // it: a time of just now gives the message about saved logs.
        vorn::qzv::setValue(UploadTime, uploaded ? QDateTime::currentDateTime() : QDateTime());
        const RunningApp app(package(meta));
        bool looked = false;
        const auto watch = whenShown([&](QWidget *window) {
            QCOMPARE(window->size(), QSize(469, 320));
            const QImage shot = window->grab().toImage();
            const QRect frame = window->contentsRect();
            // The middle of the top edge sets the colour that the other three sides must match, so
            // no particular colour is required.
            const QColor border = shot.pixelColor(frame.center().x(), frame.top());
            QCOMPARE(shot.pixelColor(frame.left(), frame.center().y()), border);
            QCOMPARE(shot.pixelColor(frame.right(), frame.center().y()), border);
            QCOMPARE(shot.pixelColor(frame.center().x(), frame.bottom()), border);

            // The long text of an upload is cut, and whole in its tool tip.
            auto *link = window->findChild<KLiteClickableLabel *>();
            QCOMPARE(link->text().startsWith("The logs have been saved"), uploaded);
            if (uploaded) {
                // The tool tip is asked for with an event of its own, which needs neither a
                // resting mouse pointer nor a delay.
                QHelpEvent help(QEvent::ToolTip, link->rect().center(), link->mapToGlobal(link->rect().center()));
                QCoreApplication::sendEvent(link, &help);
                QTRY_COMPARE(QToolTip::text(), link->text());
            }
            // Reached only if the checks above have passed.
            looked = true;
        });
        click(app, "AboutClicked");
        QVERIFY(looked);
        // The stored time would otherwise outlast this test, and logUpload() needs a null time at
        // its start.
        vorn::qzv::setValue(UploadTime, QDateTime());
    }

    // A dialog that the host fills itself may never be given a logo.
    void aboutWithoutLogoShowsTheInformation()
    {
        KAppAboutDlg dialog;
        // Another page is requested before the dialog is shown. Without a logo it must still come
        // up with the information and the framework's picture.
        dialog.gotoPage(KAppAboutClientWidget::NetErrorPage);
        dialog.setAppVersion("2.1");
        dialog.show();
        const auto *pages = dialog.findChild<QStackedWidget *>();
        QCOMPARE(pages->currentIndex(), KAppAboutClientWidget::InfoPage);
        QVERIFY(showsStandInLogo(&dialog));
        QVERIFY(textsOf(&dialog).contains(QRegularExpression("\\|App Version: ?2\\.1\\|")));
        // A number that is not one of the pages leaves the current page as it is, while a real
        // page can still be chosen after the dialog is shown.
        dialog.gotoPage(KAppAboutClientWidget::PageType(3));
        QCOMPARE(pages->currentIndex(), KAppAboutClientWidget::InfoPage);
        dialog.gotoPage(KAppAboutClientWidget::LoadingPage);
        QCOMPARE(pages->currentIndex(), KAppAboutClientWidget::LoadingPage);
    }

    // Goes through the upload question three times on one dialog: declined, confirmed when no
    // process can start, and confirmed normally. The last part writes times to the store to check
    // how long the pause lasts.
    void logUpload()
    {
        const TestHome &home = TestHome::current();
        // This line must turn up in the report, which proves that the logs were really gathered.
        home.write("logs/other.log", "a recent line\n");
        KAppAboutDlg dialog;
        dialog.setLogo(QPixmap::fromImage(QImage::fromData(png(Qt::red))), true);
        dialog.show();
        auto *link = dialog.findChild<KLiteClickableLabel *>();
        // Clicks the link and returns the question it opens. Earlier questions may still be
        // children of the dialog, so the last one is taken.
        const auto ask = [&]() -> KLiteContentDlg * {
            return Mouse::click(link) ? dialog.findChildren<KLiteContentDlg *>().last() : nullptr;
        };

        KLiteContentDlg *question = ask();
        QVERIFY(question);
        question->button(2)->click();
        question = ask();
        QVERIFY(question);
        // The button is looked up beforehand, so that only the click itself runs with too few
        // descriptors. A failed start must leave the link usable and store no time, or the user
        // could not try again.
        withoutNewProcesses([confirm = question->button(0)] { confirm->click(); });
        QVERIFY(link->isEnabled() && vorn::qzv::value(UploadTime).isNull());
        question = ask();
        QVERIFY(question);
        question->button(0)->click();
        QVERIFY(!link->isEnabled());
        const QDir reports(home.path("logs/reports"));
        // A new QDir is made for every look, because a QDir object may go on returning the listing
        // it has already read.
        const auto written = [&] { return QDir(reports.path()).entryList({"framework_upload_log-*.log"}); };
        QTRY_VERIFY_WITH_TIMEOUT(!written().isEmpty(), Patience);
        QVERIFY(home.read("logs/reports/" + written().first()).contains("a recent line"));

        // The pause comes from the store, so it holds for the next process too.
        // A time to come, after the clock was set back, holds nothing up.
        for (const auto &[age, enabled] : {std::pair(150, false), std::pair(180, true), std::pair(-3600, true)}) {
            // An age of 150 seconds still blocks the link and 180 no longer does. The age of -3600
            // gives a time one hour ahead, which must not block it.
            vorn::qzv::setValue(UploadTime, QDateTime::currentDateTime().addSecs(-age));
            // The author is set only to have the page filled again after the stored time has
            // changed; the name itself is not checked.
            dialog.setAuthor("Refill");
            QCOMPARE(link->isEnabled(), enabled);
        }
    }

    void declaration_data()
    {
        QTest::addColumn<bool>("hasOperation");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("opened");
        QTest::newRow("link") << true << "https://operator.example/terms" << 1;
        // The button is there and can be clicked, but a link to a local file must not be opened.
        QTest::newRow("refused link") << true << "file:///etc/passwd" << 0;
        QTest::newRow("no operation") << false << "https://operator.example/terms" << 0;
    }

    void declaration()
    {
        QFETCH(bool, hasOperation);
        QFETCH(QString, url);
        // With an operation the text is 15 characters repeated 1000 times, far more than a window
        // can show, and without one it is a single sentence. One test thus covers both the long
        // and the short layout.
        const QString text = QString("Use with care. ").repeated(hasOperation ? 1000 : 1);
        const RunningApp app(package({{"usedDeclaration", text},
                                      {"hasOperation", hasOperation},
                                      {"operationText", "Terms"},
                                      {"operatorURL", url}}));
        bool closedByOk = false;
        const auto watch = whenShown([&](QWidget *window) {
            // An exact match means that the window has no other label with text, as a second one
            // would add a bar.
            QCOMPARE(textsOf(window), text);
            const auto buttons = window->findChildren<KLiteButton *>();
            QCOMPARE(buttons.size(), hasOperation ? 2 : 1);
            // However long the text is, the window stays below 600 pixels in height and the corner
            // of OK lies inside it.
            QVERIFY(window->height() < 600
                    && window->rect().contains(buttons[0]->mapTo(window, buttons[0]->rect().bottomRight())));
            if (hasOperation)
                buttons[1]->click();
            // The operation button must leave the dialog open; only OK closes it.
            QVERIFY(window->isVisible());
            buttons[0]->click();
            closedByOk = !window->isVisible();
        });
        click(app, "DeclareClicked");
        QVERIFY(closedByOk);
        QTEST(m_openedUrls.size(), "opened");
    }

    // A host may show the declaration without a window of its own, so a null parent has to work.
    void declarationNeedsNoParent()
    {
        QString texts;
        const auto watch = whenShown([&](QWidget *window) { texts = textsOf(window); });
        KAppDeclarationDlg::showDialog(nullptr, {{"usedDeclaration", "Use with care."}});
        QCOMPARE(texts, "Use with care.");
    }

    void appEndsWhileDialogIsOpen()
    {
        for (const char *event : {"AboutClicked", "DeclareClicked"}) {
            RunningApp app(package());
            // Deletes the app's window while the call that opened the dialog is still running. The
            // About dialog is a child of that window and is destroyed with it, so the code that
            // showed it must not touch it afterwards.
            const auto watch = whenShown([&](QWidget *) { delete app.window(); });
            click(app, event);
            QVERIFY(!app.window());
        }
    }

    // The type has to match exactly: "QRCode" opens no box. A missing picture still opens one,
    // only without the red.
    void customerService_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("hasPicture");
        QTest::newRow("package file") << "qrcode"
                                      << "/red.png" << true;
        QTest::newRow("missing picture") << "qrcode"
                                         << "gone.png" << false;
        QTest::newRow("other type") << "QRCode"
                                    << "/red.png" << false;
    }

    void customerService()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        const RunningApp app(package({{"customServiceType", type}, {"customServiceQRCode", code}}));
        // The window must have its final position first, since the box is compared with its centre
        // below.
        QVERIFY(QTest::qWaitForWindowActive(app.window()) && Mouse::waitUntilPlaced(app.window()));
        click(app, "CustomerServiceClicked");
        // Unlike the dialogs above, the box is looked up after click() has returned. QPointer
        // becomes null when the box is deleted, which is what the last check waits for.
        const QPointer<QWidget> box = app.find<KAppQRCodeBox>();
        QCOMPARE(bool(box), type == "qrcode");
        if (!box)
            return;

        QVERIFY(QTest::qWaitForWindowExposed(box) && Mouse::waitUntilPlaced(box));
        QCOMPARE(box->size(), QSize(244, 283));
        // Two pixels of tolerance allow for rounding when the sizes of box and window cannot be
        // centred exactly.
        QVERIFY((box->geometry().center() - app.window()->geometry().center()).manhattanLength() <= 2);
        QTEST(box->grab().toImage().pixelColor(32 + 179, 40 + 179) == Qt::red, "hasPicture");
        QVERIFY(Mouse::click(app.spy("Close")));
        QTRY_VERIFY(!box);
    }

    void escapeClosesTheCustomerServiceBox()
    {
        const RunningApp app(package({{"customServiceType", "qrcode"},
                                      {"customServiceQRCode", "/red.png"},
                                      {"customServiceDescription", "Scan the code with your phone to talk to us."}}));
        QVERIFY(QTest::qWaitForWindowActive(app.window()) && Mouse::waitUntilPlaced(app.window()));
        click(app, "CustomerServiceClicked");
        const QPointer<QWidget> box = app.find<KAppQRCodeBox>();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));

        QVERIFY(Keyboard::press(box, "Escape"));
        QTRY_VERIFY(!box);
        // Escape has to end the box alone and not the app behind it.
        QVERIFY(app.window());
    }
};

// Supplies the program's entry point for this class. The moc output is included after it because a
// class with Q_OBJECT that is defined in a .cpp file needs its generated code in the same unit.
QUORVANE_TEST_MAIN(TestMenuDialogs)
#include "tst_menudialogs.moc"
