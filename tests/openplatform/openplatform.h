#pragma once

#include "support/localservices.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QLabel;

/// The local services with a credential pair, configured in the current home, and two users of whom 42 is signed in.
class OpenPlatform : public LocalServices
{
public:
    static constexpr char AccessId[] = "test-access-id";
    static constexpr char SecretKey[] = "test-secret-key";

    /// Signs user 42 in again, and forgets the requests and the telemetry so far.
    void restore();
    /// The requests of one verb to "/app/empower".
    QList<Request> empower(const QString &verb);
};

/// Makes \a userId the signed-in user, or nobody when it is empty, and lets the change be announced.
void signIn(const QString &userId);

/// A name that no other test of this run has used, so that the services hold no grants for it.
QString freshAppId();

/// "show:<page name>" and "click:<button name>" for each tab-app event so far, in their order.
QStringList tabAppEvents();

QDialog *visibleDialog(const char *className);
/// The visible label whose text or markup contains \a text.
QLabel *labelWith(QWidget *dialog, const QString &text);
/// The button of that text; null when there is none.
QAbstractButton *buttonWith(QWidget *dialog, const QString &text);
/// Clicks the button of that text, as a user does.
void clickButton(QWidget *dialog, const QString &text);

/// Acts on each consent dialog that opens while this object lives, from inside the dialog's event loop.
class ConsentUser : public QObject
{
public:
    explicit ConsentUser(std::function<void(QDialog *)> act);
    explicit ConsentUser(const QString &button);

    int timesAsked() const { return m_timesAsked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::function<void(QDialog *)> m_act;
    int m_timesAsked = 0;
};
