#pragma once

#include "tuzlite/web/dialog/kxcommonwebdialog.h"

/// A web dialog whose page is signed in, provided that it belongs to a configured service.
///
/// This is the host's automatic login: handing the session to an outside browser would put it on a command line.
class TUZLITE_EXPORT KAccountWebDialog : public tuzlite::KxCommonWebDialog
{
    Q_OBJECT

public:
    /// The arguments are those of KxCommonWebDialog.
    KAccountWebDialog(QWidget *parent, int width, int height, bool closeButton = true, bool draggable = true,
                      int dragHeight = 20);

    /// Opens a signed-in user's link to a service in such a dialog, and any other http or https link in the default
    /// browser. False when the link is refused.
    static bool openLink(const QString &url, QWidget *parent);

    /// Anything but an http or https address gives the failure notice.
    void showWindow(const QString &url) override;

protected:
    KxCommonJsApi *initJsObject() override;

private:
    QUrl m_address;
};
