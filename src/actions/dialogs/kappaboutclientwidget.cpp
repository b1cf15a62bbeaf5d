/*
 * Builds the About dialog's pages on first show, fills them from the dialog and reacts to what the
 * user does on them. showEvent creates the stack once; from then on onUpdateUi copies the data out
 * of the owning KAppAboutDlg whenever that signals a change. Until the stack exists m_pages is
 * null, and the methods that can run earlier test it first. A click on the feedback link leaves as
 * a signal, while the log upload is handled here, from the question to the label's uploaded state.
 */
#include "actions/dialogs/kappaboutclientwidget.h"

#include "actions/dialogs/kappaboutdlg.h"
#include "actions/logupload.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/kliteclickablelabel.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"
#include "window/pages/kwebloadingpage.h"
#include "window/pages/kwebnetworkerrpage.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The first two equal QDialog::Rejected (0) and QDialog::Accepted (1), so a dialog ended by a
// plain reject() counts as cancelled.
enum UploadAnswer { Cancelled, Confirmed, Closed };
constexpr char StandInLogo[] = "default_app";

} // namespace

KAppAboutClientWidget::KAppAboutClientWidget(QWidget *parent)
    : KFrameClientWidget(parent)
{
    // The class name is stored on the object, from where applyTheme() and updateFeedbackLink()
    // read it back.
    KDrawHelper::setObjectThemeClassName(this, "KAppAboutClientWidget" + themeClassNameForSurface(this));
}

void KAppAboutClientWidget::gotoPage(PageType page)
{
    // Before the first show, or with an index outside the stack, the call has no effect.
    if (m_pages && page >= 0 && page < m_pages->count())
        m_pages->setCurrentIndex(page);
}

void KAppAboutClientWidget::onUpdateUi()
{
    const auto *dialog = qobject_cast<KAppAboutDlg *>(mainWindow());
    // The labels are created together with the pages, so without m_pages the pointers below would
    // be null.
    if (!dialog || !m_pages)
        return;

    // Nothing is still to come that a wait could bring: without a picture of its own, the app is shown with the
    // framework's.
    m_logo->setPixmap(dialog->logo().isNull() ? KDrawHelper::loadIcon(StandInLogo, this).pixmap(m_logo->size())
                                              : dialog->logo());
    m_name->setText(dialog->appName());
    m_version->setText(tr("App Version:%1").arg(dialog->appVersion()));
    // Asked anew on each update: while an upload is not allowed, the label shows its disabled,
    // uploaded state.
    setUploaded(!isLogUploadAllowed());

    // The three values go in with a single arg() call, so a percent sign inside a translated
    // sentence is not taken for a placeholder.
    const QString standardDeclaration =
        QString("<p style=\"margin:0 0 %3px 0\">%1%2</p>")
            .arg(tr("The service is provided by the developer to Velto users, and the developer shall be fully "
                    "responsible for the authenticity,"),
                 tr("legality and effectiveness of the service information content, data resources and their "
                    "operation behavior."),
                 QString::number(KLiteStyle::dpiScaled(6.0)));
    m_author->setText(dialog->author());
    m_category->setText(dialog->category().isEmpty() ? tr("other") : dialog->category());
    m_declaration->setText(dialog->declaration().isEmpty() ? standardDeclaration : dialog->declaration());
    updateDetailsHeight();
}

bool KAppAboutClientWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Each flag has one event that sets it and one that clears it. Pressing the mouse over the
    // link gives Enabled, MouseOver and Sunken together; releasing it takes away Sunken alone.
    static constexpr struct
    {
        QEvent::Type event;
        QStyle::StateFlag flag;
        bool on;
    } LinkStates[] = {
        {QEvent::MouseButtonPress, QStyle::State_Sunken, true},
        {QEvent::MouseButtonRelease, QStyle::State_Sunken, false},
        {QEvent::Enter, QStyle::State_MouseOver, true},
        {QEvent::Leave, QStyle::State_MouseOver, false},
    };

    for (const auto &change : LinkStates) {
        if (watched == m_feedback && event->type() == change.event) {
            m_linkState.setFlag(change.flag, change.on);
            updateFeedbackLink();
        }
    }
    // Wrapped text has its height only once its label is laid out to be shown. The details receive their show event
    // after all of their labels, so one measure serves them all.
    if (event->type() == QEvent::Show && m_details && watched == m_details->parentWidget())
        updateDetailsHeight();
    return KFrameClientWidget::eventFilter(watched, event);
}

void KAppAboutClientWidget::showEvent(QShowEvent *event)
{
    if (!m_pages) {
        auto *pages = new QStackedWidget(this);
        // The order of these three has to match PageType, whose values gotoPage() uses as indices.
        pages->addWidget(createInfoPage());
        pages->addWidget(new KWebLoadingPage(pages));
        pages->addWidget(new KWebNetworkErrPage(pages));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(pages);

        // Set before onUpdateUi(), which would otherwise return without filling anything.
        m_pages = pages;
        applyTheme();
        onUpdateUi();
        // Qt does not show a child by itself when it is added to a widget that is already visible.
        pages->show();
        layout->activate();
    }
    KFrameClientWidget::showEvent(event);
}

void KAppAboutClientWidget::changeEvent(QEvent *event)
{
    // The style sheets are set on child widgets, not on this one, so applyTheme() does not bring
    // another StyleChange here.
    if (event->type() == QEvent::StyleChange && m_pages)
        applyTheme();
    KFrameClientWidget::changeEvent(event);
}

void KAppAboutClientWidget::onLbFeedbackLinkClicked(const QString &)
{
    emit feedbackClicked();
}

void KAppAboutClientWidget::onShowConfirmDialog()
{
    auto *dialog = new KLiteContentDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setContentWidth(dp(450));
    dialog->setTitle(tr("Log Upload"));
    dialog->setContent(tr("Confirm to upload the local program log of Velto, which is only used for functional "
                          "problem troubleshooting and positioning."));
    dialog->setCloseButtonResult(Closed);
    dialog->setButtonText(0, tr("Confirm Upload"));
    dialog->setButtonResult(0, Confirmed);
    dialog->setButtonText(2, tr("Cancel"));
    dialog->setButtonResult(2, Cancelled);
    connect(dialog, &QDialog::finished, this, &KAppAboutClientWidget::onConfirmDlgFinished);
    // open() returns at once; the answer arrives later in onConfirmDlgFinished().
    dialog->open();
}

void KAppAboutClientWidget::onConfirmDlgFinished(int result)
{
    // The upload starts only after a confirmation, and a start that reports false leaves the label
    // clickable for another try.
    if (result == Confirmed && startLogUpload())
        setUploaded(true);
}

void KAppAboutClientWidget::setUploaded(bool uploaded)
{
    m_upload->setEnabled(!uploaded);
    m_upload->setCursor(uploaded ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_upload->setText(uploaded ? tr("The log has been uploaded. If you have any functional issues, please contact our "
                                    "customer service for assistance.")
                               : tr("Upload Log"));
}
