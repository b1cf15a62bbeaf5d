#pragma once

#include "tuzlite/account/dialogs/kaccountwebdialog.h"

/// The pay page in a dialog. What the pay service's page reports as bought is added to the user's account.
class TUZLITE_EXPORT KxTembroUnifyPayDlg : public KAccountWebDialog
{
    Q_OBJECT

public:
    enum Page { VipPage, TembroPage };

    /// The arguments are those of KxCommonWebDialog.
    explicit KxTembroUnifyPayDlg(QWidget *parent, int width = 780, int height = 500, bool closeButton = true,
                                 bool draggable = true, int dragHeight = 20);

    /// Empty when the deployment has no pay service.
    static QString pageUrl(Page page, const QString &query);

    /// Shows the template store's pay page.
    void showWindowByQueryString(const QString &query);

protected:
    KxCommonJsApi *initJsObject() override;

private:
    void recordPurchase(const QString &info);
};
