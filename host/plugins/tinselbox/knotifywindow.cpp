/*
 * Shows a notification in a modal window and reports the user's answer as bits. The exported
 * function builds the window, which turns the message into rich text and starts loading its
 * pictures, and then blocks in exec() while they arrive. Once the window is closed, the function
 * reads the check box, deletes the window and stores the message as read. The message is used
 * again after the window has gone, so the caller must keep it alive for the whole call.
 */
#include "knotifywindow.h"

#include "fetchora/kdownloadmgr.h"
#include "tinselboxapi.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "vorn/config/settings.h"
#include "vorn/process/kprocess.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using Message = AppFrameWork::VIruVididOvuzNewsMsgData;
using vorn::guardwell::KProcess;

namespace {

constexpr int MaxPictures = 2;
constexpr int MaxPictureHeight = 160;
/// More than any picture of a notification takes; a server that goes on sending is cut off there.
constexpr qint64 MaxPictureBytes = 16 << 20;

/// The content as rich text in which nothing but the highlighted words is markup.
QString contentHtml(const Message &message)
{
    // At each position the longest highlighted word with an acceptable address wins: with "app"
    // and "app store" as keys, the text "app store" becomes one link. Otherwise one character is
    // escaped and copied. An empty key can never win, so the loop always advances. Line breaks are
    // replaced last, because escaping would turn an earlier <br> into visible text.
    QString html;
    for (int at = 0; at < message.content.size();) {
        QString word;
        for (auto it = message.highlightUrls.begin(); it != message.highlightUrls.end(); ++it) {
            if (it.key().size() > word.size() && message.content.midRef(at).startsWith(it.key())
                && KProcess::checkUrl(*it))
                word = it.key();
        }
        if (word.isEmpty()) {
            html += message.content.mid(at++, 1).toHtmlEscaped();
        } else {
            html +=
                QString("<a href=\"%1\">%2</a>").arg(message.highlightUrls[word].toHtmlEscaped(), word.toHtmlEscaped());
            at += word.size();
        }
    }
    return html.replace('\n', "<br>");
}

// Stored whether the user pressed the button or just closed the window; blocked is what tells the
// two kinds of record apart for later selection.
void recordAsRead(const Message &message, bool blocked)
{
    const QString appId = message.extra.value("appId").toString();
    vorn::SettingsFile store(tinselbox::notifyReadStatusFile());
    store.beginGroup(tinselbox::notifyReadStatusGroup(appId, message.notifyMsgId));
    store.setValue("appId", appId);
    store.setValue("lastReadTime", QDateTime::currentSecsSinceEpoch());
    store.setValue("noDistrubNextTime", blocked);
}

} // namespace

KNotifyWindow::KNotifyWindow(QWidget *parent, const Message &message, bool narrow)
    : KLiteContentDlg(parent)
{
    // Set before exec(), which would otherwise make the window block the entire application.
    setWindowModality(Qt::WindowModal);
    setContentWidth(dp(narrow ? 320 : 440));
    setTitle(message.title);
    setButtonText(0, message.btnText.isEmpty() ? tr("OK") : message.btnText);
    setCheckBoxText(tr("Do not show again"));
    setCheckBoxVisible(message.showCheckbox);
    addText(message);
    for (const QString &url : message.imgUrls.mid(0, MaxPictures))
        addPicture(url);
}

void KNotifyWindow::addText(const Message &message)
{
    auto *row = new QWidget(this);
    auto *mark = new QLabel(row);
    const QIcon icon =
        KDrawHelper::loadIcon(message.type == Message::Caution ? "status_warning" : "status_error", this);
    mark->setPixmap(icon.pixmap(dp(20, 20)));

    auto *text = new KLiteLabel(row);
    text->applyThemeClass("KLiteContentDlg_Text");
    text->setTextFormat(Qt::RichText);
    text->setText(contentHtml(message));
    text->setWordWrap(true);
    text->setOpenExternalLinks(true);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(dp(12));
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    setCustomContentWidget(row);
}

void KNotifyWindow::addPicture(const QString &url)
{
    if (!KDownloadMgr::isSecureUrl(QUrl(url)))
        return;
    auto *label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    setCustomContentWidget(label);

    QNetworkRequest request((QUrl(url)));
    request.setTransferTimeout(KDownloadMgr::StalledTransferMs);
    // The manager is a child of the label and the reply a child of the manager, so closing the
    // window also ends a transfer still running.
    QNetworkReply *reply = (new QNetworkAccessManager(label))->get(request);
    KDownloadMgr::abortWhenLarger(reply, MaxPictureBytes);
    const QSize room(clientSize().width() - dp(48), dp(MaxPictureHeight));
    connect(reply, &QNetworkReply::finished, label, [label, reply, room] {
        if (reply->error() != QNetworkReply::NoError || KDownloadMgr::isOverLimit(reply))
            return;
        // A vector picture is drawn at the size shown, whatever size it declares.
        const QImage picture = KPicture::fittedData(reply->readAll(), qMax(room.width(), room.height()));
        if (picture.isNull())
            return;
        // Pictures shrink to fit but are never enlarged. In a room of 400 by 160, one of 800 by
        // 200 becomes 400 by 100, while one of 100 by 50 keeps its size.
        label->setPixmap(QPixmap::fromImage(
            picture.scaled(picture.size().boundedTo(room), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        label->show();
    });
}

extern "C" Q_DECL_EXPORT int show_notify_wnd(QWidget *parent, const Message *message, bool inTaskPane)
{
    if (!message)
        return 0;
    // exec() runs a nested event loop in which the parent can be destroyed and take the window
    // along. The guarded pointer then turns null, and nothing is recorded.
    const QPointer<KNotifyWindow> window = new KNotifyWindow(parent, *message, inTaskPane);
    const bool accepted = window->exec() == QDialog::Accepted;
    if (!window)
        return 0; // The app has closed under it.
    const bool blocked = window->isChecked();
    delete window;

    recordAsRead(*message, blocked);
    // A message that is not a Caution, accepted with the box ticked, gives 2 | 4 | 8 = 14; a
    // Caution merely closed gives 0.
    return (accepted ? tinselbox::NotifyButtonClicked : 0) | (blocked ? tinselbox::NotifyBlocked : 0)
           | (message->type == Message::Caution ? 0 : tinselbox::NotifyQuitApp);
}
