#pragma once

#include "tuzlite/account/iaccount.h"

#include <QPointer>

namespace pelacct {

class VipDialogBuilder : public IVipDialogBuilder
{
public:
    void setModal(bool modal) override { m_modal = modal; }
    void setParentWidget(QWidget *parent) override;
    void setTembroPay(bool tembroPay) override { m_tembroPay = tembroPay; }
    void setQueryString(const QString &query) override { m_query = query; }
    void addQueryItem(const QString &key, const QString &value) override;
    QWidget *build() override;
    void show(QWidget *dialog) override;

private:
    QPointer<QWidget> m_parent;
    QString m_query;
    bool m_modal = false;
    bool m_tembroPay = false;
};

} // namespace pelacct
