#pragma once

#include "tuzlite/ui/kit/klitecontentdlg.h"

class LocalUser;

/// Lets the user pick one of the local accounts. It deletes itself when it is done, also when another process
/// signs in first.
class TUZLITE_EXPORT KSignInDialog : public KLiteContentDlg
{
    Q_OBJECT

public:
    /// Shows this process's one dialog over the active window, and returns at once.
    static KSignInDialog *showDialog(bool modal);

signals:
    /// The dialog was closed without a choice.
    void cancelled();

private:
    explicit KSignInDialog(QWidget *parent);

    QWidget *createUserButton(const LocalUser &user);
    void signIn(const QString &userId);
};
