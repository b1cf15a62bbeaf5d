/*
 * Sets up the state that the open-platform tests share and gives them helpers to find widgets,
 * click them and read telemetry. restore() brings the accounts and records back to a known start.
 * ConsentUser answers a dialog from a timer, so a test can stay blocked in the call that opened
 * it.
 */
#include "openplatform.h"

#include "support/mouse.h"
#include "support/testhome.h"
#include "tuzlite/account/local/klocalaccountstore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Before any fixture is made: the services read the pair from the environment that they start with.
static void exportCredentials()
{
    qputenv("QUORVANE_ACCESS_ID", OpenPlatform::AccessId);
    qputenv("QUORVANE_SECRET_KEY", OpenPlatform::SecretKey);
}
// Runs during static initialisation, ahead of main().
Q_CONSTRUCTOR_FUNCTION(exportCredentials)

void OpenPlatform::restore()
{
    TestHome::current().setConfig({{"domains", domains()}, {"serviceSite", url()}});
    signIn("42");
    reset();
    // Comes last, so that records caused by the sign-in are dropped too.
    TestHome::current().clearRecords();
}

QList<LocalServices::Request> OpenPlatform::empower(const QString &verb)
{
    QList<Request> found;
    for (const Request &request : requests("/app/empower")) {
        if (request.method == verb)
            found.append(request);
    }
    return found;
}

void signIn(const QString &userId)
{
    const QJsonArray users{QJsonObject{{"id", "42"}, {"name", "Demo"}}, QJsonObject{{"id", "43"}, {"name", "Other"}}};
    // The file must be written before the store reloads it. An empty id matches neither user.
    TestHome::current().writeJson("accounts.json", {{"current", userId}, {"users", users}});
    KLocalAccountStore::instance()->reload();
}

QString freshAppId()
{
    static int count = 0;
    return QString("open-%1").arg(++count);
}

QStringList tabAppEvents()
{
    QStringList events;
    for (const QByteArray &line : TestHome::current().read("telemetry.jsonl").split('\n')) {
        // The empty piece after the last newline parses to a null document, which matches neither
        // event.
        const QJsonDocument record = QJsonDocument::fromJson(line);
        if (record["event"] == "vas_tabapp_show")
            events.append("show:" + record["fields"]["pagename"].toString());
        else if (record["event"] == "vas_tabapp_click")
            events.append("click:" + record["fields"]["buttonname"].toString());
    }
    return events;
}

QDialog *visibleDialog(const char *className)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits(className))
            return qobject_cast<QDialog *>(window);
    }
    return nullptr;
}

QLabel *labelWith(QWidget *dialog, const QString &text)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text().contains(text))
            return label;
    }
    return nullptr;
}

QAbstractButton *buttonWith(QWidget *dialog, const QString &text)
{
    // A null dialog gives a null button, so the result of visibleDialog can be passed on
    // unchecked. Hidden buttons are found too, unlike hidden labels.
    for (QAbstractButton *button : dialog ? dialog->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void clickButton(QWidget *dialog, const QString &text)
{
    QAbstractButton *button = buttonWith(dialog, text);
    // A failure returns only from this function; the caller runs on.
    QVERIFY2(button, qPrintable("no button " + text));
    QVERIFY(Mouse::click(button));
}

ConsentUser::ConsentUser(std::function<void(QDialog *)> act)
    : m_act(std::move(act))
{
    qApp->installEventFilter(this);
}

ConsentUser::ConsentUser(const QString &button)
    : ConsentUser([button](QDialog *dialog) { clickButton(dialog, button); })
{
}

bool ConsentUser::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous show events come from the window system and are not a new question.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->inherits("KAuthConfirmDlg")) {
        ++m_timesAsked;
        // The timer lets the show event finish first. It dies with this object, and the QPointer
        // notices a dialog that the action has deleted.
        QTimer::singleShot(0, this, [this, dialog = QPointer(static_cast<QDialog *>(watched))] {
            m_act(dialog);
            // A failed action may have left the dialog open, and the blocked call would then not
            // return.
            if (dialog && QTest::currentTestFailed())
                dialog->reject();
        });
    }
    return false;
}
