/*
 * Lets the user choose among the accounts in the local store. showDialog() keeps at most one
 * visible dialog, whose constructor reads the store once and makes a button for each user. A click
 * goes to signIn(), which asks the store and accepts the dialog on success. The dialog also closes
 * when the store announces a sign-in, while rejecting it emits cancelled().
 */
#include "tuzlite/account/dialogs/ksignindialog.h"

#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int CancelButton = 1;
constexpr int DialogWidth = 360;
constexpr int RowHeight = 48;
constexpr int AvatarSize = 28;
constexpr QRgb AvatarColors[] = {0x3565f2, 0x1d9470, 0xb8641a, 0x8a52d6};

/// The user's picture, or their initial, in a circle.
QIcon avatarIcon(const AccountUserInfo &user, qreal pixelRatio)
{
    // Sized in device pixels: a side of 28 at a ratio of 2 is drawn with 56, which keeps the
    // circle sharp.
    const QRect rect(QPoint(), dp(AvatarSize, AvatarSize) * pixelRatio);
    QPixmap pixmap(rect.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    if (const QImage picture = KPicture::read(user.avatarPath); !picture.isNull()) {
        // Expanding makes the picture cover the whole square; a smaller one would repeat as a
        // brush pattern inside the circle.
        painter.setBrush(picture.scaled(rect.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        painter.drawEllipse(rect);
    } else {
        // The id picks the colour, so a user keeps it between runs: id 7 gives 7 % 4 = 3, the last
        // one. An id that is not a number converts to 0.
        painter.setBrush(QColor(AvatarColors[user.userId.toULongLong() % std::size(AvatarColors)]));
        painter.drawEllipse(rect);
        QFont font = painter.font();
        font.setPixelSize(rect.height() / 2);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Taken as one whole code point, so a character outside the basic plane is not cut in
        // half. An empty name draws no initial.
        painter.drawText(rect, Qt::AlignCenter,
                         QString::fromUcs4(user.userName.toUpper().toUcs4().constData(), !user.userName.isEmpty()));
    }
    painter.end();
    return pixmap;
}

} // namespace

KSignInDialog *KSignInDialog::showDialog(bool modal)
{
    static QPointer<KSignInDialog> dialog;
    // The pointer clears itself when the dialog is deleted. A dialog still visible is reused as it
    // is, and modal then has no effect.
    if (!dialog || !dialog->isVisible()) {
        // A modal window blocks whatever is not its own child.
        QWidget *blocker = QApplication::activeModalWidget();
        dialog = new KSignInDialog(blocker ? blocker : QApplication::activeWindow());
        dialog->setModal(modal);
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

KSignInDialog::KSignInDialog(QWidget *parent)
    : KLiteContentDlg(parent)
{
    const KLocalAccountStore *store = KLocalAccountStore::instance();
    const QVector<LocalUser> users = store->users();

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setTitle(store->currentUser().isValid() ? tr("Switch account") : tr("Sign in"));
    setContentWidth(dp(DialogWidth));
    setContent(users.isEmpty() ? tr("There are no accounts yet. Add one to %1.").arg(KLocalAccountStore::filePath())
                               : tr("Choose an account on this computer."));
    setButtonText(CancelButton, tr("Cancel"));

    if (!users.isEmpty()) {
        auto *list = new QWidget;
        auto *layout = new QVBoxLayout(list);
        layout->setContentsMargins({});
        layout->setSpacing(dp(8));
        for (const LocalUser &user : users)
            layout->addWidget(createUserButton(user));
        setCustomContentWidget(list);
        // Done after the list is in the dialog, because tab order can only be set between widgets
        // of the same window. The last user leads to Cancel.
        setTabOrder(layout->itemAt(layout->count() - 1)->widget(), button(CancelButton));
    }

    connect(this, &QDialog::rejected, this, &KSignInDialog::cancelled);
    connect(store, &KLocalAccountStore::signInStarted, this, &QDialog::accept);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

QWidget *KSignInDialog::createUserButton(const LocalUser &user)
{
    const AccountUserInfo info = user.info();
    auto *button = new KLiteButton(nullptr, KLiteThemeSupports::Large);
    button->setObjectName("user" + user.id());
    button->applyThemeClass("KLiteButton_Text_Assist");
    button->setText(info.userName.isEmpty() ? info.userId : info.userName);
    button->setIcon(avatarIcon(info, devicePixelRatioF()));
    button->setIconSize(dp(AvatarSize, AvatarSize));
    button->setSpacing(dp(12));
    button->setContentsMargins(dp(12, 0, 12, 0));
    button->setAlignment(Qt::AlignLeft);
    button->setFixedHeight(dp(RowHeight));
    // The id is captured by value, since the user list is local to the constructor and gone by the
    // time of a click.
    connect(button, &QAbstractButton::clicked, this, [this, id = user.id()] { signIn(id); });
    return button;
}

void KSignInDialog::signIn(const QString &userId)
{
    // On failure the dialog stays open with the reason in place of its prompt, so the user can try
    // again or pick another account.
    if (KLocalAccountStore::instance()->signIn(userId))
        accept();
    else
        setContent(tr("Could not sign in. Please check %1.").arg(KLocalAccountStore::filePath()));
}
