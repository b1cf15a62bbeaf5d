/*
 * Shows which scope is being granted and to which account, and lets the user agree or reject. The
 * avatar, user name and scope title are painted straight onto the widget, while the description,
 * the agreement and the buttons are child widgets in a layout that leaves a gap for the painted
 * part. "Agree" leads to userAuthorized, which accepts the dialog, once the conditions about the
 * agreement are met; "Reject" goes to the dialog directly. The addresses arrive through the
 * dialog's updateProtocolUrl signal and are stored here, because both the label and the checks
 * need them.
 */
#include "opensdk/dialogs/kauthconfirmclientwidget.h"

#include "opensdk/account/account.h"
#include "opensdk/auth/scopes.h"
#include "opensdk/dialogs/kauthconfirmdlg.h"
#include "opensdk/dialogs/kstaticuseravatar.h"
#include "opensdk/dialogs/stylesheets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"
#include "tuzlite/ui/kit/klitetooltip.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int LineHeight = 22;
// The gap in the layout for the painted items. In design units the description ends at 16 + 22 =
// 38, so the gap runs from 38 to 131, and the avatar, at 58 to 106, lies inside it. Moving the
// items or changing the heights above means checking this again.
constexpr int PaintedBandHeight = 93;
constexpr int ToastFadeMs = 500;
constexpr int ToastStayMs = 2000;

} // namespace

KAuthConfirmClientWidget::KAuthConfirmClientWidget(KAuthConfirmDlg *dialog, const QString &scope, bool showAgreement)
    : KFrameClientWidget(dialog)
    , m_dialog(dialog)
    , m_scope(scope)
    , m_showAgreement(showAgreement)
{
    connect(this, &KAuthConfirmClientWidget::userAuthorized, dialog, &QDialog::accept);
    // Addresses that come before the first show are kept in the fields, and applyTheme() puts them
    // in the label once it exists.
    connect(dialog, &KAuthConfirmDlg::updateProtocolUrl, this, &KAuthConfirmClientWidget::onUpdateProtocolUrl);
}

QString KAuthConfirmClientWidget::themeClass() const
{
    return KDrawHelper::getObjectThemeClassName(m_dialog, "KAuthConfirmClientWidget");
}

void KAuthConfirmClientWidget::showEvent(QShowEvent *event)
{
    KFrameClientWidget::showEvent(event);
    // The layout marks the contents as built, so hiding and showing the dialog again keeps the
    // widgets and the state of the check box.
    if (layout())
        return;

    createPaintedItems();
    m_description = new QLabel(opensdk::scopeDescription(m_scope), this);
    m_description->setFixedHeight(dp(LineHeight));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(dp(24, 16, 24, 24));
    column->setSpacing(0);
    column->addWidget(m_description);
    column->addSpacing(dp(PaintedBandHeight));
    if (m_showAgreement) {
        column->addLayout(createAgreementRow());
        column->addSpacing(dp(20));
    }
    column->addStretch();
    column->addLayout(createButtonRow());
    // Has to come last, since it styles widgets that the steps above create.
    applyTheme();
}

void KAuthConfirmClientWidget::createPaintedItems()
{
    auto *avatar = new KStaticUserAvatar(this);
    avatar->setBorderWidth(0);
    avatar->setRect(KLiteStyle::dpiScaledRect(24, 58, 48, 48));

    // At a scale of 1 the avatar's top right pixel is (71, 58), so the name starts at (83, 54) and
    // is 160 by 30. The title below then starts at 54 + 34 = 88 and ends at 110, still within the
    // gap.
    const QRect nameRect(avatar->rect().topRight() + QPoint(dp(12), -dp(4)), dp(160, 30));
    m_userName = new KLabelAction({}, this);
    m_userName->setRect(nameRect);
    KDrawHelper::setObjectThemeClassName(m_userName, themeClass() + "-UserName");

    auto *title = new KLabelAction(opensdk::scopeTitle(m_scope), this);
    const QString titleClass = themeClass() + "-Description";
    KDrawHelper::setObjectThemeClassName(title, titleClass);
    // What is being granted must be readable in every language.
    const QFontMetrics metrics(KDrawHelper::getFontFromThemeWithDpi(titleClass, KDrawHelper::Prop_Text));
    // At least as wide as the name, and wider when the text needs it; the added space leaves a
    // little slack at the end.
    const int titleWidth = qMax(nameRect.width(), metrics.horizontalAdvance(title->text() + ' '));
    title->setRect({nameRect.left(), nameRect.top() + dp(34), titleWidth, dp(LineHeight)});

    m_paintedItems = {avatar, m_userName, title};
    updateUserName();
}

QLayout *KAuthConfirmClientWidget::createAgreementRow()
{
    m_checkBox = new QCheckBox(this);
    m_checkBox->setFixedSize(dp(16, 16));
    m_checkBox->setStyleSheet(opensdk::checkBoxStyleSheet());
    connect(m_checkBox, &QCheckBox::stateChanged, this, &KAuthConfirmClientWidget::onAgreementCheckboxStateChanged);

    m_agreementLabel = new QLabel(this);
    m_agreementLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_agreementLabel->setWordWrap(true);
    m_agreementLabel->setFixedSize(m_dialog->agreementBlockSize());
    connect(m_agreementLabel, &QLabel::linkActivated, this, &KAuthConfirmClientWidget::onOpenLink);

    auto *boxColumn = new QVBoxLayout;
    boxColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Brings the box, 16 high, down beside the first line of text, which is 22 high.
    boxColumn->addSpacing(dp(4));
    boxColumn->addWidget(m_checkBox);

    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignTop);
    row->addLayout(boxColumn);
    row->addSpacing(dp(9));
    row->addWidget(m_agreementLabel);
    row->addStretch();
    return row;
}

QLayout *KAuthConfirmClientWidget::createButtonRow()
{
    m_agree = new QPushButton(tr("Agree"), this);
    m_reject = new QPushButton(tr("Reject"), this);
    connect(m_agree, &QPushButton::clicked, this, &KAuthConfirmClientWidget::onUserAccepted);
    connect(m_reject, &QPushButton::clicked, m_dialog, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->setSpacing(dp(8));
    row->addStretch();
    for (QPushButton *button : {m_agree, m_reject}) {
        button->setFixedSize(dp(72, 32));
        button->setCursor(Qt::PointingHandCursor);
        // A consent is given by a deliberate press. Enter presses nothing here, and only Tab brings the focus to a
        // button, which then shows it: a mouse press that slid off would leave an unseen focus for Space.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
    }
    return row;
}

void KAuthConfirmClientWidget::applyTheme()
{
    m_description->setStyleSheet(opensdk::labelStyleSheet(themeClass()));
    m_agree->setStyleSheet(opensdk::buttonStyleSheet(themeClass() + "-Agree"));
    m_reject->setStyleSheet(opensdk::buttonStyleSheet(themeClass() + "-Reject"));
    // The colour of the links is written into the rich text, so a new theme needs the text built
    // again, with the addresses known so far.
    onUpdateProtocolUrl(m_privacyUrl, m_userUrl);
}

void KAuthConfirmClientWidget::changeEvent(QEvent *event)
{
    KFrameClientWidget::changeEvent(event);
    // The reject button is the last widget to be created, so once it exists applyTheme() finds all
    // that it uses. Style changes before the first show need no work, as showEvent() applies the
    // theme itself.
    if (event->type() == QEvent::StyleChange && m_reject)
        applyTheme();
}

void KAuthConfirmClientWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (KFrameAction *item : qAsConst(m_paintedItems))
        item->paint(&painter);
}

void KAuthConfirmClientWidget::updateUserName()
{
    if (m_userName)
        m_userName->setText(opensdk::currentUserInfo().userName);
    // The name is painted by this widget, so a new one shows only after a repaint.
    update();
}

void KAuthConfirmClientWidget::onUpdateProtocolUrl(const QString &privacyUrl, const QString &userUrl)
{
    m_privacyUrl = privacyUrl;
    m_userUrl = userUrl;
    if (m_agreementLabel)
        m_agreementLabel->setText(m_dialog->agreementText(privacyUrl, userUrl));
}

void KAuthConfirmClientWidget::onOpenLink(const QString &link)
{
    opensdk::openAgreementLink(link);
}

// The addresses are checked before the box, so a user who cannot read the documents gets the toast
// and not a request to tick the box. Without an agreement there is no check box, and the press
// authorizes at once.
void KAuthConfirmClientWidget::onUserAccepted()
{
    if (m_showAgreement && !checkLinksKnown())
        return;
    if (m_checkBox && !m_checkBox->isChecked())
        showTip();
    else
        emit userAuthorized();
}

void KAuthConfirmClientWidget::onAgreementCheckboxStateChanged(int state)
{
    if (state != Qt::Checked)
        return;
    if (checkLinksKnown())
        hideTip();
    else
        m_checkBox->setCheckState(Qt::Unchecked);
}

bool KAuthConfirmClientWidget::checkLinksKnown()
{
    // One missing address is enough to refuse, because the sentence covers both documents.
    if (!m_privacyUrl.isEmpty() && !m_userUrl.isEmpty())
        return true;

    if (!m_toast) {
        m_toast = new KLiteToastWidget(this);
        m_toast->setDurations(ToastFadeMs, ToastStayMs, ToastFadeMs);
        m_toast->setMessageType(KLiteToastWidget::Warning);
        m_toast->setDefaultText(tr("Exceptions in user service agreement or privacy policy"));
    }
    // Pressing again while the toast is up does not restart it.
    if (!m_toast->isVisible())
        m_toast->popup(Qt::AlignTop);
    return false;
}

void KAuthConfirmClientWidget::showTip()
{
    hideTip();
    m_tip = new KLiteToolTip(this);
    KDrawHelper::setObjectThemeClassName(m_tip, "KAuthConfirmToolTip");
    // Closing deletes the tip, and the QPointer then becomes null, so hideTip() can be called at
    // any time, with or without a tip.
    m_tip->setAttribute(Qt::WA_DeleteOnClose);
    m_tip->setFixedSize(dp(132, 36));
    m_tip->setContentsMargins(dp(12, 6, 12, 6));
    m_tip->setAnchorWidget(m_checkBox);
    m_tip->setPopupDirection(KLiteToolTip::Above);
    m_tip->setDefaultText(tr("Please read and agree the policy first"));
    m_tip->show();
}

void KAuthConfirmClientWidget::hideTip()
{
    if (m_tip)
        m_tip->close();
}
