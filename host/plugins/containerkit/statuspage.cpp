#include "plugins/containerkit/statuspage.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QBoxLayout>

StatusPage::StatusPage(QWidget *parent)
    : QWidget(parent)
    , m_text(new KLiteLabel(this))
    , m_retry(new KLiteButton(this, KLiteThemeSupports::Medium))
{
    m_text->applyThemeClass("KLiteLabel_Secondary");
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_retry->applyThemeClass("KLiteButton_Text_Assist");
    m_retry->setText(tr("Try again"));
    connect(m_retry, &KLiteButton::clicked, this, &StatusPage::retryRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(dp(16));
    layout->addStretch();
    layout->addWidget(m_text);
    layout->addWidget(m_retry, 0, Qt::AlignHCenter);
    layout->addStretch();
    showLoading();
}

void StatusPage::showLoading()
{
    m_text->setText(tr("Loading…"));
    m_retry->hide();
}

void StatusPage::showFailure()
{
    m_text->setText(tr("The app could not be loaded."));
    m_retry->show();
}
