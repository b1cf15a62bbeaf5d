/*
 * Loads a plug-in library and drives it through functions that are looked up by name at run time.
 * The notification call returns only when its window has been dealt with, so those tests first
 * register a whenShown callback, keep its watch alive through the call, and act on the window from
 * there. The other dialogs stay open after their call and are found as children of the parent that
 * was passed in. Effects are then read back from the settings file, the log or the requests that a
 * local server received.
 */
#include "plugins/tinselbox/tinselboxapi.h"
#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "support/whenshown.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "vorn/packages/siblinglibrary.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QNetworkReply>
#include <QSettings>

using namespace tinselbox;

namespace {

template <typename Function>
Function entry(const char *name)
{
    // Each caller gives the name and the function type separately, so the two must be changed
    // together.
    const auto function = vorn::SiblingLibrary("tinselbox").resolve<Function>(name);
    // qFatal ends the whole run, so callers may call the result without testing it for null.
    if (!function)
        qFatal("the toolbox lacks %s", name);
    return function;
}

} // namespace

class TestToolbox : public QObject
{
    Q_OBJECT

    int m_recharges = 0;

public slots:
    // The plug-in cannot know this class, so it can reach the slot only through the meta-object,
    // by name and signature. It stands outside the private slots because QTest would run it as a
    // test there.
    void onRetailRechargeClicked(const QVariantMap &) { ++m_recharges; }

private slots:
    void notification_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("press");
        QTest::addColumn<int>("result");
        // Without a press the result is 0; a press of the first button gives 6 for type 1 and 10
        // for type 2. The tick differs between the rows, so the stored flag is checked both ways.
        QTest::newRow("closed") << 1 << false << false << 0;
        QTest::newRow("blocked") << 1 << true << true << 6;
        QTest::newRow("stop") << 2 << false << true << 10;
    }

    void notification()
    {
        QFETCH(bool, tick);
        QFETCH(bool, press);
        QFETCH(int, type);
        AppFrameWork::VIruVididOvuzNewsMsgData message;
        message.notifyMsgId = 17;
        message.type = type;
        message.content = "<b>Read</b> the terms or the file";
        // The https link must become an anchor with its ampersand escaped, while the word that
        // goes with the file address must stay plain text. The markup in the content itself has to
        // come out escaped.
        message.highlightUrls = {{"terms", "https://example.org/?a&b"}, {"file", "file:///etc/passwd"}};
        message.extra["appId"] = "abc";

        const auto watch = whenShown([&](QWidget *window) {
            QCOMPARE(window->findChildren<KLiteLabel *>().last()->text(),
                     "&lt;b&gt;Read&lt;/b&gt; the <a href=\"https://example.org/?a&amp;b\">terms</a> or the file");
            // The tick has to come before the press, because the press ends the dialog.
            window->findChild<QCheckBox *>()->setChecked(tick);
            if (press)
                qobject_cast<KLiteContentDlg *>(window)->button(0)->click();
        });
        QTEST(entry<ShowNotifyWnd>("show_notify_wnd")(nullptr, &message, false), "result");

        // The group is the app id and the message id joined, here "abc" and 17. The store is
        // opened only after the call, so it reads what the plug-in has written. A missing time
        // would read as 0 and fail the last check.
        const QSettings store(TestHome::current().path("velto6/tinselbox/store.ini"), QSettings::IniFormat);
        QCOMPARE(store.value("abc-17/noDistrubNextTime").toBool(), tick);
        QVERIFY(store.value("abc-17/lastReadTime").toLongLong() > 0);
    }

    void notificationPictureHasALimit_data()
    {
        // The padding is the number of zero bytes that follow the PNG data: 17 << 20 is 17825792,
        // which is 1 MiB above 16 MiB.
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a picture") << 0 << true;
        // A picture that reads well, though the server sends on: it is cut off and not shown.
        QTest::newRow("more than 16 MiB") << (17 << 20) << false;
    }

    void notificationPictureHasALimit()
    {
        QFETCH(int, padding);
        QFETCH(bool, shown);
        LocalServices services;
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        red.save(&png, "PNG");
        services.answer("/picture.png", png.data() + QByteArray(padding, '\0'), 200, "image/png");

        AppFrameWork::VIruVididOvuzNewsMsgData message;
        message.imgUrls = QStringList{services.url("/picture.png")};
        const auto watch = whenShown([&](QWidget *window) {
            // An empty list does not count as finished: all_of is true for no elements, so the
            // wait would end before any request had been made.
            const auto finished = [window] {
                const auto replies = window->findChildren<QNetworkReply *>();
                return !replies.isEmpty()
                       && std::all_of(replies.begin(), replies.end(), [](auto *reply) { return reply->isFinished(); });
            };
            // In the row that expects no picture, the comparison below would pass at once, so it
            // means something only after the replies have ended.
            QTRY_VERIFY_WITH_TIMEOUT(finished(), Patience);
            const auto pictures = window->findChildren<QLabel *>();
            QTRY_COMPARE_WITH_TIMEOUT(std::any_of(pictures.begin(), pictures.end(),
                                                  [&red](QLabel *label) {
                                                      return label->pixmap(Qt::ReturnByValue).size() == red.size()
                                                             && label->isVisible();
                                                  }),
                                      shown, Patience);
            window->close();
        });
        entry<ShowNotifyWnd>("show_notify_wnd")(nullptr, &message, false);
    }

    void notificationOutlivedByItsCaller()
    {
        // The parent is on the heap because the callback deletes it while the call is still
        // running. The call must then return 0 without using it.
        auto *parent = new QWidget;
        const AppFrameWork::VIruVididOvuzNewsMsgData message;
        const auto watch = whenShown([&](QWidget *) { delete parent; });
        QCOMPARE(entry<ShowNotifyWnd>("show_notify_wnd")(parent, &message, true), 0);
    }

    void dialogsOpen()
    {
        QWidget parent;
        // Looks the dialog up by its object name on each use, so a lookup must follow the call
        // that opens it.
        const auto dialog = [&](const char *name) { return parent.findChild<KLiteContentDlg *>(name); };
        entry<ShowFeedbackDialog>("show_feedback_dialog")(&parent, "7", "notes", {}, nullptr);
        QVERIFY(dialog("toolboxFeedback")->isVisible());
        // The package must exist before the wizard opens, since the label quotes its name.
        TestPackage("diagnosed").web().app({{"name", "Field Notes"}});
        entry<ShowAccountDiagnoseWizard>("show_accountdiagnose_wizard")(&parent, "diagnosed");
        QVERIFY(dialog("toolboxAccountDiagnosis")->isVisible());
        QCOMPARE(dialog("toolboxAccountDiagnosis")->findChildren<KLiteLabel *>().first()->text(),
                 "What Field Notes needs of your account:");
        entry<ShowRetailInfoDialog>("show_retailinfo_dialog")(&parent, this, {{"privilege-id", "ocr"}});
        dialog("toolboxRetailInfo")->button(0)->click();
        QTRY_COMPARE(m_recharges, 1);
    }

    void feedbackKeepsTheSessionOutOfTheAddress()
    {
        LocalServices services;
        // Set before the dialog opens, so that its request goes to the local services.
        TestHome::current().setConfigValue("domains", services.domains());
        QWidget parent;
        // The ampersand shows whether the value is encoded: left bare, it would end the parameter
        // and product_name would read "A".
        entry<ShowFeedbackDialog>("show_feedback_dialog")(&parent, "7", "notes",
                                                          {{"appName", "A&B"}, {"velto_sid", "secret"}}, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!services.requests("/feedback/pc").isEmpty(), Patience);
        const LocalServices::Request request = services.requests("/feedback/pc").first();
        QCOMPARE(request.query("product_name"), "A&B");
        QVERIFY(!request.target.contains("secret") && !TestHome::current().log().contains("secret"));
    }

    void cipher()
    {
        const auto encrypt = entry<AesFunction>("AESEncrypt");
        const auto decrypt = entry<AesFunction>("AESDecrypt");
        QByteArray sealed = encrypt("a secret", "key");
        // Sealing the same text twice with one key must give different bytes.
        QVERIFY(!sealed.contains("secret") && sealed != encrypt("a secret", "key"));
        QCOMPARE(decrypt(sealed, "key"), "a secret");
        // A null result is the sign of failure, here for a wrong key and below for input that is
        // too short or changed.
        QVERIFY(decrypt(sealed, "other").isNull());
        QVERIFY(decrypt("short", "key").isNull());
        // Flipping one bit keeps the length, so only a check of the content can notice it. This
        // comes last because it spoils the sealed data.
        sealed[14] = char(sealed.at(14) ^ 1);
        QVERIFY(decrypt(sealed, "key").isNull());
    }

    void commonResources()
    {
        // Named so that the app, whose metadata turns the common resources on, lives through both
        // lookups.
        const RunningApp app(TestPackage("notes").native().meta({{"usecommonresource", true}}));
        QVERIFY(!KDrawHelper::loadIcon("common_search").isNull());
        QVERIFY(KDrawHelper::getColorFromTheme("CommonTag", "text").isValid());
    }
};

QUORVANE_TEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
