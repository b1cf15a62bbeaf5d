#pragma once

#include "quorvane_global.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"

/// The pay window of the template store. It deletes itself when it is closed.
class QUORVANE_AUTOTEST_EXPORT KVeyTembroPayDlg : public KxTembroUnifyPayDlg
{
    Q_OBJECT

public:
    explicit KVeyTembroPayDlg(QWidget *parent);

signals:
    /// The window is closing. \a text is always empty; \a vipInfoUpdated tells whether the page reported a purchase.
    void closePayWindow(const QString &text, bool vipInfoUpdated);

protected:
    tuzlite::KxCommonJsApi *initJsObject() override;
    void closeWindow(CloseReason reason) override;

private slots:
    void onUpateVipInfo(const QString &info);

private:
    bool m_vipInfoUpdated = false;
};
