#include "account/panel/kuserpanelprivilegedetailwidget.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/kliteclickablelabel.h"

#include <QBoxLayout>
#include <QPointer>

KUserPanelPrivilegeDetailWidget::KUserPanelPrivilegeDetailWidget(QWidget *parent, const QVariantMap &retail)
    : QWidget(parent)
    , m_retail(retail)
{
    initUi();
}

void KUserPanelPrivilegeDetailWidget::initUi()
{
    auto *recharge = new KLiteButton(this);
    setSpyName(recharge, "KUserPanelPrivilegeDetailWidget_btnInvest");
    applySurfaceThemeClass(recharge, "KUserPanelPrivilegeDetailWidget_Invest");
    recharge->setText(tr("recharge"));
    connect(recharge, &KLiteButton::clicked, this, &KUserPanelPrivilegeDetailWidget::InvestClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(20, 0, 20, 0));
    layout->setSpacing(0);
    layout->addWidget(createInfoRow());
    layout->addSpacing(dp(12));
    layout->addWidget(recharge);
}

QWidget *KUserPanelPrivilegeDetailWidget::createInfoRow()
{
    auto *row = new QWidget(this);

    m_name = new KLiteLabel(m_retail.value("retailName").toString(), row);
    setSpyName(m_name, "KUserPanelPrivilegeDetailWidget_lblNameText");
    applySurfaceThemeClass(m_name, "KUserPanelPrivilegeDetailWidget_Name");
    // A long name gives way to the balance, which is told in full.
    m_name->setMinimumWidth(1);
    m_name->installEventFilter(this);

    m_value = new KLiteLabel("0", row);
    m_value->setObjectName("KUserPanelPrivilegeDetailWidget_Value");
    setSpyName(m_value, "KUserPanelPrivilegeDetailWidget_lblLeftValue");
    applySurfaceThemeClass(m_value, m_value->objectName());
    m_value->setFixedHeight(dp(22));

    auto *unit = new KLiteLabel(m_retail.value("retailUnit").toString(), row);
    setSpyName(unit, "KUserPanelPrivilegeDetailWidget_lblUnit");
    applySurfaceThemeClass(unit, "KUserPanelPrivilegeDetailWidget_Unit");
    unit->setFixedSize(dp(24, 22));
    unit->setAlignment(Qt::AlignCenter);

    auto *detail = new KLiteClickableLabel(row);
    setSpyName(detail, "KUserPanelPrivilegeDetailWidget_lblDetail");
    applySurfaceThemeClass(detail, "KUserPanelPrivilegeDetailWidget_Detail");
    detail->setUnderlineMode(KLiteClickableLabel::UnderlineOnHover);
    detail->setText(tr("retail more"));
    connect(detail, &KLiteClickableLabel::labelClicked, this, &KUserPanelPrivilegeDetailWidget::DetailClicked);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_name, 1);
    layout->addSpacing(dp(6));
    layout->addWidget(m_value);
    layout->addWidget(unit);
    layout->addSpacing(dp(16));
    layout->addWidget(detail);
    return row;
}

bool KUserPanelPrivilegeDetailWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name && event->type() == QEvent::Resize) {
        const QString name = m_retail.value("retailName").toString();
        const QString shown = m_name->fontMetrics().elidedText(name, Qt::ElideRight, m_name->width());
        m_name->setText(shown);
        m_name->setToolTip(shown == name ? QString() : name);
    }
    return QWidget::eventFilter(watched, event);
}

void KUserPanelPrivilegeDetailWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_pending)
        return;

    m_pending = true;
    const auto onAnswer = [self = QPointer(this)](QObject *, const pelacct::PrivilegeMap &privileges) {
        if (self)
            self->onPrivilegeQueried(privileges);
    };
    if (queryPrivilegesAsync({m_retail.value("retailPartner").toString()}, this, onAnswer) != pelacct::StatusOk)
        m_pending = false;
}

void KUserPanelPrivilegeDetailWidget::onPrivilegeQueried(const pelacct::PrivilegeMap &privileges)
{
    m_pending = false;
    m_value->setText(
        QString::number(privileges.isEmpty() ? 0 : privileges.first().value - privileges.first().consumed));
}
