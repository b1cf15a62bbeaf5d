/*
 * Builds a message dialog from the base dialog's custom content slot and its button places. The
 * constructor puts icon and text side by side, and each addButton() call then claims the next
 * place from the left.
 */
#include "tuzlite/ui/kit/kliteconfirmdlg.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QHBoxLayout>
#include <QIcon>

KLiteConfirmDlg::KLiteConfirmDlg(QWidget *parent, const QIcon &icon, const QString &title, const QString &text)
    : KLiteContentDlg(parent)
{
    setTitle(title);
    // Undoes the base constructor's choice of place 0, so that no button answers Enter until
    // addButton() names one.
    setDefaultButton(-1);

    auto *body = new QWidget(this);
    auto *layout = new QHBoxLayout(body);
    layout->setContentsMargins({});
    layout->setSpacing(dp(12));
    if (!icon.isNull()) {
        auto *picture = new QLabel(body);
        picture->setPixmap(icon.pixmap(dp(24, 24)));
        layout->addWidget(picture, 0, Qt::AlignTop);
    }
    auto *label = new KLiteLabel(text, body);
    label->applyThemeClass("KLiteContentDlg_Text");
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    setCustomContentWidget(body);
}

KLiteButton *KLiteConfirmDlg::addButton(const QString &text, ButtonRole role, ButtonStyle style, bool isDefault)
{
    Q_ASSERT(m_buttonCount < ButtonCount);
    const int place = m_buttonCount++;
    setButtonText(place, text);
    setButtonResult(place, role);
    if (isDefault)
        setDefaultButton(place);
    // Has to follow setDefaultButton(), which restyles all the buttons and would overwrite this
    // class.
    button(place)->applyThemeClass(style == Major ? "KLiteButton_Text_Major" : "KLiteButton_Text_Assist");
    return button(place);
}
