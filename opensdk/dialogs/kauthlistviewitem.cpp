/*
 * Keeps the state of one scope's row and mirrors it in a switch that exists only after the first
 * show. A change by the user is stored and then signalled, while one made through
 * setRowCheckState() stays silent.
 */
#include "opensdk/dialogs/kauthlistviewitem.h"

#include "opensdk/dialogs/stylesheets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

KAuthListViewItem::KAuthListViewItem(QWidget *parent, const QString &scope, const QString &listName)
    : QWidget(parent)
    , m_scope(scope)
    , m_listName(listName)
{
}

void KAuthListViewItem::setRowCheckState(int state)
{
    m_state = Qt::CheckState(state);
    if (m_switch && m_switch->checkState() != m_state) {
        // Without this, a state set by the program would come back through onCheckStateChanged()
        // as if the user had moved the switch.
        const QSignalBlocker blocker(m_switch);
        m_switch->setCheckState(m_state);
    }
}

void KAuthListViewItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_switch)
        buildRowContent();
}

void KAuthListViewItem::buildRowContent()
{
    auto *name = new QLabel(m_listName, this);
    // The theme class is read at the first show, so whoever creates the row must set it before
    // then.
    name->setStyleSheet(opensdk::labelStyleSheet(KDrawHelper::getObjectThemeClassName(this)));
    name->setFixedSize(dp(390, 22));

    m_switch = new QCheckBox(this);
    m_switch->setAccessibleName(m_listName);
    m_switch->setStyleSheet(opensdk::switchStyleSheet());
    // Set before the connection below, so the initial state is not reported as a change.
    m_switch->setCheckState(m_state);
    connect(m_switch, &QCheckBox::stateChanged, this, &KAuthListViewItem::onCheckStateChanged);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(name);
    row->addStretch();
    row->addWidget(m_switch);
}

void KAuthListViewItem::onCheckStateChanged(int state)
{
    setRowCheckState(state);
    emit stateChanged(state);
}
