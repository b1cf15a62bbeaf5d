/*
 * Stacks the pages of the client area in a widget that fills the panel without margins; a null
 * view leaves the current page showing.
 */
#include "window/frame/kappsclientpanel.h"

#include <QStackedWidget>
#include <QVBoxLayout>

KAppsClientPanel::KAppsClientPanel(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_stack);
}

int KAppsClientPanel::setCurrentView(QWidget *view)
{
    if (!view)
        return -1;
    const int index = m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
    return index;
}
