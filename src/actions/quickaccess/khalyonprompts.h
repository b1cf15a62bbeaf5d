#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"

#include <QLabel>

/// The themed text of a prompt.
class ContentLabelHelper : public QLabel
{
    Q_OBJECT

public:
    explicit ContentLabelHelper(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
};

/// What the prompts about pinning a new-UI web app share: a title, a picture, a line of text and one or two buttons.
/// Their callers show them modeless; the parent owns them.
class QUORVANE_AUTOTEST_EXPORT KHalyonPromptDialog : public KLiteContentDlg
{
    Q_OBJECT

public:
    void done(int result) override;

signals:
    /// Emitted once for each end of the dialog; \a confirmed when its first button ended it.
    void confirmFinish(bool confirmed);

protected:
    KHalyonPromptDialog(QWidget *parent, const QString &confirmText, const QString &declineText = {});

    void setMessage(const QString &title, const QString &text);
    void setMessage(const QString &title, const QString &picture, const QString &text);
};

/// Says that the app has been added, or was there already.
class QUORVANE_AUTOTEST_EXPORT KHalyonAlreadyAddDialog : public KHalyonPromptDialog
{
    Q_OBJECT

public:
    enum Kind : int { AddedToQuickAccess, AddedToDesktop, AlreadyInQuickAccess, AlreadyOnDesktop };

    KHalyonAlreadyAddDialog(QWidget *parent, Kind kind);
};

class QUORVANE_AUTOTEST_EXPORT KHalyonFailAddDialog : public KHalyonPromptDialog
{
    Q_OBJECT

public:
    enum Reason : int { Abnormal, TimedOut };

    KHalyonFailAddDialog(QWidget *parent, Reason reason);
};

/// Offers to add the app, with a check box that ends such offers.
class QUORVANE_AUTOTEST_EXPORT KHalyonWhetherAddDialog : public KHalyonPromptDialog
{
    Q_OBJECT

public:
    enum Kind : int { QuickAccess, Desktop };

    KHalyonWhetherAddDialog(QWidget *parent, Kind kind);
};

/// Says that pinning needs an account, and offers to sign in.
class QUORVANE_AUTOTEST_EXPORT KHalyonWhetherLogInDialog : public KHalyonPromptDialog
{
    Q_OBJECT

public:
    explicit KHalyonWhetherLogInDialog(QWidget *parent);
};
