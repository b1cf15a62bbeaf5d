#pragma once

#include "quorvane_global.h"
#include "tuzlite/account/accounttypes.h"

#include <QVariantMap>
#include <QWidget>

class KLiteLabel;

/// The user panel's line for an app's metered privilege: what is left of it, a link to its details and a recharge
/// button. It asks for the balance each time it is shown.
class QUORVANE_AUTOTEST_EXPORT KUserPanelPrivilegeDetailWidget : public QWidget
{
    Q_OBJECT

public:
    /// \a retail is the "retail" object of the app's metadata.
    KUserPanelPrivilegeDetailWidget(QWidget *parent, const QVariantMap &retail);

signals:
    void DetailClicked();
    void InvestClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initUi();
    QWidget *createInfoRow();
    void onPrivilegeQueried(const pelacct::PrivilegeMap &privileges);

    const QVariantMap m_retail;
    KLiteLabel *m_name = nullptr;
    KLiteLabel *m_value = nullptr;
    bool m_pending = false;
};
