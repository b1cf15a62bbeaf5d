/*
 * Tests how an app's requests for scopes are answered, remembered for each user, synced with a
 * server and withdrawn again. A test creates the manager once the server's reply and the account
 * are as it needs them, then compares the recorded states with the requests and telemetry that
 * were sent. The consent dialog blocks the request, so a ConsentUser must exist before ask() is
 * called, whereas the manager dialog opens without blocking and is driven directly. A new app id
 * for each run of a test keeps grants from carrying over.
 */
#include "openplatform.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "opensdk/account/kaccountwidgets.h"
#include "opensdk/account/kappaccountstatusmonitor.h"
#include "opensdk/auth/vavarezoauthmanager.h"
#include "support/keyboard.h"
#include "support/testhome.h"
#include "support/testmain.h"
#include "tuzlite/ui/frame/kframewindow.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"
#include "tuzlite/ui/kit/klitetooltip.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocumentFragment>

namespace {

const QString UserInfo = "scope.userInfo";
const QString LocalFile = "scope.localFile";
const QString ProtocolPath = "/api/app/auth/protocol";

QCheckBox *switchInRow(QWidget *dialog, int row)
{
    const auto *list = dialog->findChild<QListWidget *>();
    // Null means either that the row is past the end or that it has no switch, as with a scope
    // that cannot be changed here.
    return row < list->count() ? list->itemWidget(list->item(row))->findChild<QCheckBox *>() : nullptr;
}

QSize clientSize(QDialog *dialog)
{
    // The cast is unchecked, so the dialog must be a KFrameWindow and not null.
    return static_cast<KFrameWindow *>(dialog)->clientSize();
}

} // namespace

class TestConsent : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so a rename would show only
    // at run time.
    void onUrlOpened(const QUrl &url) { m_openedUrls.append(url.toString()); }

private slots:
    void initTestCase() { KFrameworkEnv::instance().init({}); }
    void init();
    void cleanup();

    void syncedGrantsAreKnownBeforeWaitingCallsRun();
    void aBrokenServerGrantsNothing_data();
    void aBrokenServerGrantsNothing();
    void aLateSyncIsNotAppliedToAnotherUser();
    void aSyncRecordsOnlyKnownScopes();
    void whatNeedsNoDialog();
    void rejectThenAgree();
    void keysAgreeOnlyWhereTheFocusShows_data();
    void keysAgreeOnlyWhereTheFocusShows();
    void anAnswerCountsOnlyForTheUserWhoWasAsked();
    void windowOrManagerMayGoDuringTheDialog();
    void agreementMustBeTicked();
    void agreementWithoutLinksCannotBeAccepted_data();
    void agreementWithoutLinksCannotBeAccepted();
    void linksAreEscapedAndChecked();
    void managerDialogWithdrawsAndGrants();
    void managerDialogSurvivesChangesDuringItsQuestion();
    void managerDialogTabsOnlyToWhatActs();
    void statusMonitorFollowsTheAccount();
    void accountButtonsOpenTheHostsDialog();

private:
    // Called by the tests and not by init(), because the manager starts to sync when it is made
    // and the reply often has to be set before that.
    void createManager(bool showAgreement = false, const QString &appName = "App", const QString &privacyName = {})
    {
        m_manager = std::make_unique<VAvarEzoAuthManager>(nullptr, m_window.get(), m_appId, appName, showAgreement,
                                                          privacyName, QString());
    }
    // Gives 1 for a grant and 0 otherwise. When a question is needed, it returns only after the
    // dialog has closed.
    int ask() { return m_manager->requestAuth("getUserInfo", nullptr, false); }

    OpenPlatform m_platform;
    QString m_appId;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<VAvarEzoAuthManager> m_manager;
    QStringList m_openedUrls;
};

void TestConsent::init()
{
    m_platform.restore();
    m_appId = freshAppId();
    m_window = std::make_unique<QWidget>();
    m_window->show();
}

void TestConsent::cleanup()
{
    // The manager holds a pointer to the window, so it goes first.
    m_manager.reset();
    m_window.reset();
}

void TestConsent::syncedGrantsAreKnownBeforeWaitingCallsRun()
{
    m_platform.answer("/app/empower", R"({"status":0,"power":["scope.localFile"]})");
    createManager();
    // The event loop has not run yet, so the reply cannot have been handled and the state is still
    // pending.
    QVERIFY(!m_manager->authState());
    QList<int> statesWhenReady;
    // The state is read inside the handler, which proves that the grant was recorded before the
    // signal and not just soon after it.
    connect(m_manager.get(), &VAvarEzoAuthManager::allowApplyAuth, this,
            [&] { statesWhenReady.append(m_manager->authStateOf("42", LocalFile)); });
    QSignalSpy synced(m_manager.get(), &VAvarEzoAuthManager::syncAuthFinished);
    QTRY_COMPARE(statesWhenReady, QList<int>{1});
    // The app id travels as a string but the user id as a number.
    QCOMPARE(m_platform.empower("POST").first().body, R"({"appid":")" + m_appId.toUtf8() + R"(","userid":42})");

    signIn({});
    signIn("42");
    // One sync from the creation of the manager and one from signing in again. The spy was made
    // before the event loop ran, so it saw the first one too.
    QTRY_COMPARE(synced.size(), 2);
    // The second sync must not announce readiness again.
    QCOMPARE(statesWhenReady.size(), 1);
    // Grants that came from the server are not sent back to it.
    QVERIFY(m_platform.empower("PUT").isEmpty());
}

void TestConsent::aBrokenServerGrantsNothing_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("status");
    // The 0 is no HTTP status: it tells the test to hold the request without an answer.
    QTest::newRow("silent") << "" << 0;
    QTest::newRow("html") << "<html>scope.userInfo</html>" << 200;
    // This body and the next name a real scope, so a reader that overlooked the failure would
    // leave a grant behind.
    QTest::newRow("failure status") << R"({"status":3,"power":["scope.userInfo"]})" << 200;
    QTest::newRow("http error") << R"({"status":0,"power":["scope.userInfo"]})" << 503;
}

void TestConsent::aBrokenServerGrantsNothing()
{
    QFETCH(QString, body);
    QFETCH(int, status);
    if (status)
        m_platform.answer("/app/empower", body.toUtf8(), status);
    else
        m_platform.hold("/app/empower");

    createManager();
    QSignalSpy synced(m_manager.get(), &VAvarEzoAuthManager::syncAuthFinished);
    // Waiting calls must be released even when the server stays silent. wait() allows five seconds
    // by default, so the manager has to give up sooner.
    QVERIFY(QSignalSpy(m_manager.get(), &VAvarEzoAuthManager::allowApplyAuth).wait());
    QVERIFY(m_manager->authList("42").isEmpty());
    QVERIFY(synced.isEmpty());
}

void TestConsent::aLateSyncIsNotAppliedToAnotherUser()
{
    m_platform.answer("/app/empower", R"({"status":0,"power":["scope.userInfo"]})");
    createManager();
    // Signs out before the event loop has run, so the reply for user 42 is still on its way and
    // must be dropped when it arrives.
    signIn({});
    QTRY_VERIFY(m_manager->authState());
    QVERIFY(m_manager->authList("42").isEmpty());
}

void TestConsent::aSyncRecordsOnlyKnownScopes()
{
    // One known scope among a number, a null and 2000 unknown names; only the known one may be
    // recorded.
    QJsonArray power{LocalFile, 1, QJsonValue::Null};
    for (int index = 0; index < 2000; ++index)
        power.append(QString("scope.garbled%1").arg(index));
    m_platform.answer("/app/empower", QJsonDocument(QJsonObject{{"status", 0}, {"power", power}}).toJson());
    createManager();
    QVERIFY(QSignalSpy(m_manager.get(), &VAvarEzoAuthManager::syncAuthFinished).wait());
    QCOMPARE(m_manager->authList("42").size(), 1);
    QCOMPARE(m_manager->authStateOf("42", LocalFile), 1);

    m_manager->showAuthManager(nullptr);
    // The height is 136 plus 34 for each row, so one row gives 170 and the unknown names must add
    // none.
    QCOMPARE(clientSize(visibleDialog("KAuthManagerDlg")), QSize(480, 136 + 34));
}

void TestConsent::whatNeedsNoDialog()
{
    // No dialog is expected. Should one open, it is rejected and counted, so the test fails and
    // does not hang.
    const ConsentUser user("Reject");
    signIn({});
    createManager();
    // With nobody signed in there is no sync to wait for, and a request is simply refused.
    QVERIFY(m_manager->authState());
    QCOMPARE(m_manager->requestAuth("getUserInfo", nullptr, true), 0);

    signIn("42");
    m_manager->revoke("42", UserInfo);
    QCOMPARE(m_manager->requestAuth("getuserinfo", nullptr, true), 0);
    // The local file scope is granted without a question. Both calls below need the same scope,
    // which is why a single PUT is expected.
    QCOMPARE(m_manager->requestAuth("readLocalFile", nullptr, true), 1);
    QCOMPARE(m_manager->requestAuth("getLocalFileInfo", nullptr, false), 1);

    QTRY_COMPARE(m_platform.empower("PUT").size(), 1);
    QVERIFY(m_platform.empower("PUT").first().body.contains(R"("power":["scope.localFile"])"));
    // The revoked scope had never been granted, so there is nothing to withdraw on the server.
    QVERIFY(m_platform.empower("DELETE").isEmpty());
    QCOMPARE(user.timesAsked(), 0);
    QCOMPARE(tabAppEvents(), QStringList());
}

void TestConsent::rejectThenAgree()
{
    createManager();
    {
        // Lives in a block of its own, because a second ConsentUser alive at the same time would
        // act on the same dialog.
        const ConsentUser user([this](QDialog *dialog) {
            QCOMPARE(dialog->parentWidget(), m_window.get());
            QCOMPARE(dialog->windowTitle(), "App");
            QCOMPARE(clientSize(dialog), QSize(480, 238));
            QVERIFY(!dialog->findChild<QCheckBox *>());
            // No button may take these keys just after the dialog opens, or a user who is typing
            // would answer unawares.
            QVERIFY(Keyboard::press(dialog, "Return space"));
            QVERIFY(dialog->isVisible());
            clickButton(dialog, "Reject");
        });
        QCOMPARE(ask(), 0);
        // A refusal is recorded as well, so the list has one entry though nothing is granted.
        QCOMPARE(m_manager->authList("42").size(), 1);
    }
    const ConsentUser user("Agree");
    QCOMPARE(ask(), 1);
    // Answered from the recorded grant: the events below hold only two shows for three requests.
    QCOMPARE(ask(), 1);
    QTRY_COMPARE(m_platform.empower("PUT").size(), 1);
    QCOMPARE(tabAppEvents(),
             (QStringList{"show:authwindow", "click:authrefuse", "show:authwindow", "click:authallow"}));
    QCOMPARE(TestHome::current().telemetry("vas_tabapp_click").last(),
             (TelemetryFields{{"appid", m_appId}, {"buttonname", "authallow"}, {"data1", "account"}}));
    // Without an agreement to show, its links are not fetched.
    QVERIFY(m_platform.requests(ProtocolPath).isEmpty());
}

void TestConsent::keysAgreeOnlyWhereTheFocusShows_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    // Escape follows a press that has left the dialog open.
    QTest::newRow("Enter") << "light"
                           << "" << QString() << "Return" << 0;
    // Return does not press even a focused Agree; the answer 0 then comes from Escape.
    QTest::newRow("Enter on Agree") << "light"
                                    << "Tab"
                                    << "Agree"
                                    << "Return" << 0;
    QTest::newRow("Space on Agree") << "light"
                                    << "Tab"
                                    << "Agree"
                                    << "space" << 1;
    QTest::newRow("Space on Reject, dark") << "dark"
                                           << "Tab Tab"
                                           << "Reject"
                                           << "space" << 0;
    QTest::newRow("back to Agree, dark") << "dark"
                                         << "Tab Tab shift+Tab"
                                         << "Agree"
                                         << "space" << 1;
}

void TestConsent::keysAgreeOnlyWhereTheFocusShows()
{
    QFETCH(QString, skin);
    QFETCH(QString, moves);
    QFETCH(QString, focused);
    QFETCH(QString, press);
    KSkin *skins = qApp->findChild<KSkin *>();
    skins->switchSkin(skin);
    // Runs on an early return from a failed check too, so the dark skin does not leak into later
    // tests.
    const auto restore = qScopeGuard([skins] { skins->switchSkin("light"); });
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    createManager();
    const ConsentUser user([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const auto buttons = dialog->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        if (!moves.isEmpty())
            QVERIFY(Keyboard::press(dialog, moves));
        // With an empty expected name no button matches, and the loop waits for nothing.
        for (QPushButton *button : buttons) {
            if (button->text() == focused)
                QTRY_COMPARE(dialog->focusWidget(), button);
        }
        // The ring must be on the expected button and on no other; where none is expected, neither
        // may show it.
        for (QPushButton *button : buttons)
            QCOMPARE(Keyboard::showsFocusRing(button), button->text() == focused);
        QVERIFY(Keyboard::press(dialog, press));
        // Had the dialog stayed open, ask() would not return.
        if (dialog->isVisible())
            QVERIFY(Keyboard::press(dialog, "Escape"));
    });
    QTEST(ask(), "answer");
}

void TestConsent::anAnswerCountsOnlyForTheUserWhoWasAsked()
{
    createManager();
    {
        // The account changes while the request still waits. The late click must count neither for
        // user 42, who has left, nor for user 43, who was not asked.
        const ConsentUser user([](QDialog *dialog) {
            signIn("43");
            QVERIFY2(!dialog->isVisible(), "signing out closes the dialog");
            // As a click that was on its way when the dialog closed: no pointer reaches a hidden button.
            QAbstractButton *agree = buttonWith(dialog, "Agree");
            QVERIFY(agree);
            agree->click();
        });
        QCOMPARE(ask(), 0);
    }
    QVERIFY(m_manager->authList("42").isEmpty());
    QVERIFY(m_manager->authList("43").isEmpty());
}

void TestConsent::windowOrManagerMayGoDuringTheDialog()
{
    createManager();
    {
        // The dialog is a child of this window and is destroyed with it; the blocked request must
        // notice and return 0.
        const ConsentUser user([this](QDialog *) { m_window.reset(); });
        QCOMPARE(ask(), 0);
    }
    // Here the manager is destroyed while its own requestAuth is still on the stack, so that call
    // must return without touching its members.
    const ConsentUser user([this](QDialog *) { m_manager.reset(); });
    QCOMPARE(ask(), 0);
    QVERIFY(!visibleDialog("KAuthConfirmDlg"));
}

void TestConsent::agreementMustBeTicked()
{
    // A name of 100 characters forces the agreement to wrap over several lines.
    createManager(true, "App", QString("word ").repeated(20));
    const ConsentUser user([this](QDialog *dialog) {
        QTRY_VERIFY(labelWith(dialog, "https://apps.example/" + m_appId + "/terms"));
        const QLabel *label = labelWith(dialog, "href");
        // The label must be taller than one line, and tall enough for its wrapped text so that
        // nothing is cut off.
        QVERIFY(label->height() > 22 && label->heightForWidth(label->width()) <= label->height());
        QCOMPARE(clientSize(dialog), QSize(480, 264 + label->height()));

        clickButton(dialog, "Agree");
        // The tip may be deleted when it goes away, so the check after the tick accepts both a
        // null and a hidden one.
        const QPointer tip = dialog->findChild<KLiteToolTip *>();
        QVERIFY(dialog->isVisible() && tip && tip->isVisible());
        QCOMPARE(tip->text(), "Please read and agree to the policy first");
        dialog->findChild<QCheckBox *>()->click();
        QVERIFY(!tip || !tip->isVisible());
        clickButton(dialog, "Agree");
    });
    QCOMPARE(ask(), 1);
}

void TestConsent::agreementWithoutLinksCannotBeAccepted_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shownLink");
    const QJsonObject privacy{{"type", "privacy"}, {"url", "https://a.example"}};
    const QJsonObject terms{{"type", "user"}, {"url", "https://a.example/terms"}};
    // Both links are needed: with the privacy link alone, the link is shown but the box cannot be
    // ticked.
    QTest::newRow("one link")
        << QJsonDocument(QJsonObject{{"result", "ok"}, {"protocol_info", QJsonArray{privacy}}}).toJson()
        << "https://a.example";
    // The links' reply is read whole, so a server that does not stop must be cut off.
    const QJsonObject endless{
        {"result", "ok"}, {"protocol_info", QJsonArray{privacy, terms}}, {"padding", QString(1 << 20, 'x')}};
    // The padding alone is 1048576 bytes, so the JSON around it takes the reply over 1 MiB. Both
    // links in it are good, which leaves the size as the only reason to refuse.
    QTest::newRow("beyond 1 MiB") << QJsonDocument(endless).toJson() << QString();
}

void TestConsent::agreementWithoutLinksCannotBeAccepted()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, shownLink);
    m_platform.answer(ProtocolPath, reply);
    createManager(true);
    const ConsentUser user([&shownLink](QDialog *dialog) {
        // In the oversized row no link ever appears, so the end of the fetch is seen by its
        // network manager going away.
        QTRY_VERIFY2(!dialog->findChild<QNetworkAccessManager *>(), "the reply has been read");
        if (!shownLink.isEmpty())
            QVERIFY(labelWith(dialog, shownLink));
        auto *box = dialog->findChild<QCheckBox *>();
        box->click();
        QVERIFY(!box->isChecked());
        clickButton(dialog, "Agree");
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<KLiteToastWidget *>()->text(),
                 "Exceptions in user service agreement or privacy policy");
        // Closing without an answer counts as a refusal.
        dialog->close();
    });
    QCOMPARE(ask(), 0);
}

void TestConsent::linksAreEscapedAndChecked()
{
    // The first address ends in an incomplete percent escape; the second has a quote that would
    // end the href attribute if it were not escaped.
    m_platform.answer(ProtocolPath, R"({"result":"ok","protocol_info":[{"type":"user","url":"https://a.example/%4"},
                                        {"type":"privacy","url":"https://a.example/\">INJECTED<a href=\""}]})");
    // The handlers keep a browser from starting. http and file are caught as well, so that opening
    // one of them would show in the list.
    QDesktopServices::setUrlHandler("https", this, "onUrlOpened");
    QDesktopServices::setUrlHandler("http", this, "onUrlOpened");
    QDesktopServices::setUrlHandler("file", this, "onUrlOpened");
    const auto check = [this](QDialog *dialog, const QString &expectedText) {
        QTRY_VERIFY(labelWith(dialog, "https://a.example/%4"));
        QLabel *label = labelWith(dialog, "href");
        // Reading the markup back as plain text shows that the names appear literally and that
        // nothing from the address spills into the sentence.
        QCOMPARE(QTextDocumentFragment::fromHtml(label->text()).toPlainText(), expectedText);

        m_openedUrls.clear();
        // Only the last link may open. The others are empty, have another scheme or lack a host;
        // the upper-case scheme is accepted and comes out in lower case.
        for (const char *link : {"", "http://a.example/", "file://host/etc/passwd", "https:///x", "HTTPS://a.example/"})
            emit label->linkActivated(link);
        QCOMPARE(m_openedUrls, QStringList{"https://a.example/"});
        dialog->close();
    };

    // The app name holds both a tag and a "%2", which a later QString::arg() call would fill in if
    // the name were inserted too early.
    createManager(true, "<b>%2", "Privacy");
    const ConsentUser user(
        [&](QDialog *dialog) { check(dialog, "I have read and agree to <Privacy> and <<b>%2 terms of service>"); });
    QCOMPARE(ask(), 0);
    m_manager->showAuthManager(nullptr);
    check(visibleDialog("KAuthManagerDlg"), "Agreements: <Privacy><<b>%2 terms of service>");
}

void TestConsent::managerDialogWithdrawsAndGrants()
{
    createManager();
    m_manager->showAuthManager(nullptr);
    // The dialog deletes itself after closing, which the QPointer lets the test wait for.
    QPointer dialog = visibleDialog("KAuthManagerDlg");
    // With no grants, the notice takes the room of one row: 136 + 34 = 170.
    QCOMPARE(clientSize(dialog), QSize(480, 170));
    QVERIFY(labelWith(dialog, R"("App" does not use any privilege)"));
    dialog->close();
    QTRY_VERIFY(!dialog);

    m_manager->authorize("42", UserInfo, false);
    // An unlisted scope still gets a row, but one without a switch.
    m_manager->authorize("42", "scope.unlisted", false);
    m_manager->setAuthState("42", LocalFile, AuthItem::NotGranted);
    // Drops the events of the first showing, so the list at the end starts with the second.
    TestHome::current().clearRecords();
    m_manager->showAuthManager(nullptr);
    dialog = visibleDialog("KAuthManagerDlg");
    QCOMPARE(clientSize(dialog), QSize(480, 136 + 3 * 34));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(switchInRow(dialog, 0)->isChecked() && !switchInRow(dialog, 1)->isChecked() && !switchInRow(dialog, 2));

    // Switching off asks first, and Cancel must put the switch back and leave the grant alone.
    switchInRow(dialog, 0)->click();
    clickButton(visibleDialog("KLiteConfirmDlg"), "Cancel");
    QVERIFY(switchInRow(dialog, 0)->isChecked());
    QCOMPARE(m_manager->authStateOf("42", UserInfo), 1);

    switchInRow(dialog, 0)->click();
    clickButton(visibleDialog("KLiteConfirmDlg"), "Confirm");
    // The list may be rebuilt after a change, so switches are looked up by row each time.
    // Switching on needs no confirmation.
    QTRY_VERIFY(switchInRow(dialog, 1));
    switchInRow(dialog, 1)->click();
    // The grants set up directly must have sent nothing, so the one PUT is that of the second
    // switch.
    QTRY_VERIFY(m_platform.empower("DELETE").size() == 1 && m_platform.empower("PUT").size() == 1);
    QVERIFY(m_platform.empower("DELETE").first().body.contains(R"("power":["scope.userInfo"])"));
    QVERIFY(!switchInRow(dialog, 0)->isChecked() && switchInRow(dialog, 1)->isChecked());
    QCOMPARE(tabAppEvents(),
             (QStringList{"show:menuauthority", "click:authclose", "show:authcloseconfirm", "click:closeconfirmcancel",
                          "click:authclose", "show:authcloseconfirm", "click:closeconfirmyes", "click:authopen"}));
}

void TestConsent::managerDialogSurvivesChangesDuringItsQuestion()
{
    createManager();
    m_manager->authorize("42", UserInfo, false);
    m_manager->showAuthManager(nullptr);
    QPointer dialog = visibleDialog("KAuthManagerDlg");

    // The new grant rebuilds the list while the question is open and destroys the switch that was
    // clicked. The answer must then reach the new switch in that row.
    const QPointer oldSwitch = switchInRow(dialog, 0);
    oldSwitch->click();
    m_manager->authorize("42", LocalFile, false);
    QTRY_VERIFY(!oldSwitch);
    clickButton(visibleDialog("KLiteConfirmDlg"), "Cancel");
    QVERIFY(switchInRow(dialog, 0)->isChecked());

    switchInRow(dialog, 0)->click();
    // A change of user closes both the dialog and its question. The open question must withdraw
    // nothing, so user 42 keeps the grant.
    signIn("43");
    QTRY_VERIFY(!dialog && !visibleDialog("KLiteConfirmDlg"));
    QCOMPARE(m_manager->authStateOf("42", UserInfo), 1);

    m_manager->showAuthManager(nullptr);
    dialog = visibleDialog("KAuthManagerDlg");
    // An open dialog must not outlive its manager.
    m_manager.reset();
    QTRY_VERIFY(!dialog);
}

void TestConsent::managerDialogTabsOnlyToWhatActs()
{
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    createManager();
    m_manager->authorize("42", UserInfo, false);
    m_manager->authorize("42", LocalFile, false);
    m_manager->showAuthManager(m_window.get());
    const QPointer dialog = visibleDialog("KAuthManagerDlg");
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    // Each stop of Tab is a control that the keyboard works, until the first comes round again.
    QStringList stops;
    QWidget *first = nullptr;
    // Eight presses bound the loop, should the focus never return to the first stop.
    for (int press = 0; press < 8; ++press) {
        QVERIFY(Keyboard::press(dialog, "Tab"));
        QWidget *focus = dialog->focusWidget();
        if (!focus || focus == first)
            break;
        first = first ? first : focus;
        stops << focus->metaObject()->className();
    }
    // One stop for each of the two grants; the list itself must not take the focus.
    QCOMPARE(stops, QStringList({"QCheckBox", "QCheckBox"}));

    // The loop ended with the focus back on the first stop, so Space now works the first row and
    // brings up the question.
    QTRY_COMPARE(dialog->focusWidget(), switchInRow(dialog, 0));
    QVERIFY(Keyboard::press(switchInRow(dialog, 0), "space"));
    QTRY_VERIFY(visibleDialog("KLiteConfirmDlg"));
    clickButton(visibleDialog("KLiteConfirmDlg"), "Cancel");
}

void TestConsent::statusMonitorFollowsTheAccount()
{
    using Monitor = opensdk::KMiniProgramAccountStatusMonitor;
    Monitor monitor;
    QStringList states;
    connect(&monitor, &Monitor::loggedout, this, [&states] { states.append("out"); });
    connect(&monitor, &Monitor::switching, this, [&states] { states.append("switching"); });
    connect(&monitor, &Monitor::loggedIn, this, [&states] { states.append("in"); });
    signIn("43");
    signIn({});
    // Going from one user to another reports "switching" and "in" but no "out"; only the real
    // sign-out adds that.
    QTRY_COMPARE(states, (QStringList{"switching", "in", "out"}));
}

void TestConsent::accountButtonsOpenTheHostsDialog()
{
    opensdk::KSwitchAccountWidget switchButton;
    opensdk::KLoginWidget loginButton;
    const std::pair<QPushButton *, QString> requests[] = {
        {&switchButton, R"(switch {"source":"opalsdk"})"},
        {&loginButton, R"(login {"bizSrc":"sprigset","src":"opalsdk"})"},
    };
    for (const auto &[button, request] : requests) {
        button->click();
        // The click returns with the dialog already open, so no wait is needed.
        const QPointer<QDialog> dialog = visibleDialog("KSignInDialog");
        QVERIFY(dialog);
        QVERIFY(TestHome::current().log().contains(request));
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // Signs out, so that the login button is tried with nobody signed in.
        signIn({});
    }
}

QUORVANE_TEST_MAIN(TestConsent)
#include "tst_consent.moc"
