/*
 * Shows a centred message that an app could not be loaded, with a button below it. The constructor
 * builds everything; a click only emits CloseBtnClicked, so closing is up to whoever connects to
 * it. paintEvent draws nothing itself and just passes the current text colour to the label.
 */
#include "window/pages/kloadingfailedclientwidget.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "window/pages/pagepainting.h"

#include <QLabel>
#include <QVBoxLayout>

KLoadingFailedClientWidget::KLoadingFailedClientWidget(QWidget *parent, const QString &appName)
    : QWidget(parent)
    , m_message(new QLabel(this))
{
    // Markup in an app name is shown as written, not rendered.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setText(tr("network error loading app %1 failed, try later").arg(appName));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);

    auto *button = new KLiteButton(this);
    button->applyThemeClass("KLiteButton_Text_Assist");
    button->setContentsMargins({});
    button->setFixedHeight(dp(30));
    button->setText(tr("close app"));
    connect(button, &KLiteButton::clicked, this, &KLoadingFailedClientWidget::CloseBtnClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(dp(10));
    layout->addStretch();
    // Without an alignment the label gets the full width to wrap in; the button's alignment keeps
    // it at its own width.
    layout->addWidget(m_message);
    layout->addWidget(button, 0, Qt::AlignCenter);
    layout->addStretch();
}

// The colour depends on the skin and on the window that the page ends up in.
void KLoadingFailedClientWidget::paintEvent(QPaintEvent *)
{
    const QString theme = KDrawHelper::surfaceThemeClass(this);
    PagePainting::setTextColor(m_message,
                               KDrawHelper::getColorFromTheme(theme, KDrawHelper::Prop_Text, QColor(0x36425A)));
}
