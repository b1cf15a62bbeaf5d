/*
 * Builds the prompts shown around pinning a web app on one shared dialog base. The base sets the
 * buttons, lays out title, picture and text, and turns the end of the dialog into a single
 * confirmFinish(). The derived dialogs choose their texts, picture and buttons in their
 * constructors and act on nothing themselves, so the caller has to connect to the end of the
 * dialog and do what was agreed to.
 */
#include "actions/quickaccess/khalyonprompts.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QBoxLayout>
#include <QEvent>

namespace {

constexpr char LabelClass[] = "KHalyonWebMiniAppDialog_Label";
constexpr char HomePicture[] = "halyonwebapp_homepage";
constexpr char DesktopPicture[] = "halyonwebapp_desktop";
constexpr char LoginPicture[] = "halyonwebapp_login";
constexpr QSize PictureSize(372, 220);
constexpr int PictureGap = 16;

// The label belongs to the parent passed in. The caller still has to place it, in a layout or as
// the dialog's content widget.
QLabel *makeText(const QString &text, QWidget *parent)
{
    auto *label = new ContentLabelHelper(parent);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace

ContentLabelHelper::ContentLabelHelper(QWidget *parent)
    : QLabel(parent)
{
    KDrawHelper::setObjectThemeClassName(this, LabelClass);
    KDrawHelper::setWidgetPaletteFromTheme(this);
    setFont(KDrawHelper::getFontFromThemeWithDpi(LabelClass, KDrawHelper::Prop_Text, font()));
}

// The constructor took the palette from the theme once, so it has to be taken again when the style
// changes, or the text would keep its old colours.
void ContentLabelHelper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        KDrawHelper::setWidgetPaletteFromTheme(this);
    QLabel::changeEvent(event);
}

KHalyonPromptDialog::KHalyonPromptDialog(QWidget *parent, const QString &confirmText, const QString &declineText)
    : KLiteContentDlg(parent)
{
    // The kit's defaults are right: the first button is the default and accepts, the second rejects.
    setButtonText(0, confirmText);
    // Without a decline text the second button is left as the kit made it.
    if (!declineText.isEmpty())
        setButtonText(1, declineText);
}

// QDialog's accept() and reject() both end here, so one override covers every button. The base
// goes first, so slots of finished() run before those of confirmFinish(). Such a slot must use
// deleteLater() and not delete, because this object still emits afterwards.
void KHalyonPromptDialog::done(int result)
{
    KLiteContentDlg::done(result);
    emit confirmFinish(result == Accepted);
}

void KHalyonPromptDialog::setMessage(const QString &title, const QString &text)
{
    setTitle(title);
    setCustomContentWidget(makeText(text, this));
}

void KHalyonPromptDialog::setMessage(const QString &title, const QString &picture, const QString &text)
{
    auto *content = new QWidget(this);
    auto *image = new QLabel(content);
    // A QIcon may return a pixmap smaller than the one asked for; scaling makes it fill the label.
    image->setScaledContents(true);
    // This has to come before the pixmap is loaded, which reads its size from the label.
    image->setFixedSize(KLiteStyle::dpiScaledSize(PictureSize));
    image->setPixmap(KDrawHelper::loadIcon(picture, this).pixmap(image->size()));

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    // With no general spacing, the one gap is the scaled PictureGap between picture and text.
    layout->setSpacing(0);
    layout->addWidget(image);
    layout->addSpacing(dp(PictureGap));
    layout->addWidget(makeText(text, content));
    setTitle(title);
    setCustomContentWidget(content);
}

KHalyonAlreadyAddDialog::KHalyonAlreadyAddDialog(QWidget *parent, Kind kind)
    : KHalyonPromptDialog(parent, tr("Ok"))
{
    const QString inQuickAccess = tr("You can find the added applet in home > quick access");
    const QString onDesktop = tr("You can find the added applet on your computer desktop");
    // The place decides picture and text; only the title tells a new addition from an earlier one.
    switch (kind) {
    case AddedToQuickAccess:
        setMessage(tr("Successfully added"), HomePicture, inQuickAccess);
        break;
    case AddedToDesktop:
        setMessage(tr("Successfully added"), DesktopPicture, onDesktop);
        break;
    case AlreadyInQuickAccess:
        setMessage(tr("Has been added to the Velto home page"), HomePicture, inQuickAccess);
        break;
    case AlreadyOnDesktop:
        setMessage(tr("Has been added to the desktop"), DesktopPicture, onDesktop);
        break;
    }
}

KHalyonFailAddDialog::KHalyonFailAddDialog(QWidget *parent, Reason reason)
    : KHalyonPromptDialog(parent, tr("Ok"))
{
    // The order is that of Reason: Abnormal is 0 and TimedOut is 1, so change both together. An
    // index beyond the list gives an empty text.
    const QStringList texts{tr("Operation is abnormal, please return and try again"),
                            tr("Applet response timed out, please return and try again")};
    setMessage(tr("Fail to add"), texts.value(reason));
}

// The dialog does not store the state of the check box; the caller reads isChecked() when the
// dialog ends.
KHalyonWhetherAddDialog::KHalyonWhetherAddDialog(QWidget *parent, Kind kind)
    : KHalyonPromptDialog(parent, tr("Immediately add"), tr("Not to add"))
{
    setCheckBoxVisible(true);
    setCheckBoxText(tr("No longer prompt"));
    switch (kind) {
    case QuickAccess:
        setMessage(tr("Add to the Velto home page"), HomePicture,
                   tr("Recommended to add small programs to the Velto home page"));
        break;
    case Desktop:
        setMessage(tr("Add to desktop shortcut"), DesktopPicture,
                   tr("Recommended to add small programs to the desktop"));
        break;
    }
}

// Accepting does not sign in by itself; the receiver of confirmFinish(true) starts that.
KHalyonWhetherLogInDialog::KHalyonWhetherLogInDialog(QWidget *parent)
    : KHalyonPromptDialog(parent, tr("Login immediately"), tr("Temporarily not"))
{
    setMessage(tr("The Velto account is not logged in"), LoginPicture, tr("After login, you can add small program"));
}
