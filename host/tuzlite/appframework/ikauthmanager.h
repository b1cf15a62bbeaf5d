#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

class QWidget;

namespace AppFrameWork {

/// The user's consent to the account scopes of one open app.
///
/// It belongs to the script root of the app's page, so hold it through a QPointer.
class TUZLITE_EXPORT IKAuthManager : public QObject
{
    Q_OBJECT

public:
    /// The results of requestAuth().
    enum AuthResult { Refused = 0, Granted = 1 };

    explicit IKAuthManager(QObject *parent = nullptr);

    /// Opens the dialog in which the user reviews and withdraws grants, and returns at once.
    /// A null \a parent stands for the app's window.
    virtual void showAuthManager(QWidget *parent) = 0;

    /// Decides whether the script method \a method may run for the signed-in user. A scope that is not yet granted is
    /// granted outright when \a silent is set; otherwise the user is asked, in a nested event loop.
    virtual int requestAuth(const QString &method, QWidget *parent, bool silent) = 0;
};

} // namespace AppFrameWork
