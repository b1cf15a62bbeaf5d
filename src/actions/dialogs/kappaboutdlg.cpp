/*
 * Holds what the About dialog shows and connects its title bar and client widget to it.
 * showDialog() fills a new dialog from the app's metadata and runs it until it closes. The setters
 * store a value in the private struct, and those whose value is visible emit notifyUpdateClient,
 * on which the client widget reads everything back through the getters. Confirming closes the
 * dialog, while a click on the feedback link opens the feedback page and is passed on as a signal.
 */
#include "actions/dialogs/kappaboutdlg.h"

#include "actions/dialogs/kappabouttitlebar.h"
#include "infrastructure/package/packagepath.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"
#include "window/roundicon.h"

struct KAppAboutDlgPrivate
{
    QPixmap logo;
    QString appId;
    QString appName;
    QString appVersion;
    QString author;
    QString category;
    QString declaration;
    QString productId;
};

namespace {

// Tries the picture named by "icon_about" inside the plugin's folder, then the app's icon. The
// result may be null, in which case the client widget draws the framework's picture.
QPixmap logoOf(const QVariantMap &meta, const QString &appIcon)
{
    const QString path = packageIconName(meta.value("pluginDir").toString(), meta.value("icon_about").toString());
    const QSize size = dp(KAppAboutClientWidget::LogoSize, KAppAboutClientWidget::LogoSize);
    // Success is judged by the pixmap, so a path that names no readable picture leads to the
    // fallback just like a missing entry.
    const QPixmap pixmap = KDrawHelper::loadIcon(path).pixmap(size);
    if (!pixmap.isNull())
        return pixmap;
    const QPixmap fallback = KDrawHelper::loadIcon(appIcon).pixmap(size);
    // The framework's picture stands in, which tells the app's writer nothing of why.
    if (fallback.isNull()) {
        // Logs both sources, with "(none)" for an empty one, so that a missing entry can be told
        // from an unreadable file.
        logWarning(
            "KAppAboutDlg::showDialog", "no icon can be read for the logo; the dialog shows the framework's picture",
            {{"icon_about", path.isEmpty() ? "(none)" : path}, {"appIcon", appIcon.isEmpty() ? "(none)" : appIcon}});
    }
    return fallback;
}

} // namespace

KAppAboutDlg::KAppAboutDlg(QWidget *parent)
    : KFrameWindow(parent)
    , d(std::make_unique<KAppAboutDlgPrivate>())
{
    setWindowTitle(tr("About"));
    setWindowIcon({});
    // Blocks only the windows above it in the parent chain, not the whole application.
    setWindowModality(Qt::WindowModal);
}

// Defined here because the header only declares KAppAboutDlgPrivate, and unique_ptr needs the
// complete type to delete it.
KAppAboutDlg::~KAppAboutDlg() = default;

void KAppAboutDlg::showDialog(const QString &icon, const AppFrameWork::AppInfo &info, const QVariantMap &meta,
                              QWidget *parent)
{
    auto *dialog = new KAppAboutDlg(parent);
    // A missing "icon_not_cut" converts to false, so the logo is cropped unless the metadata asks
    // otherwise.
    dialog->setLogo(logoOf(meta, icon), !meta.value("icon_not_cut").toBool());
    dialog->setDeclaration(meta.value("declaration").toString());
    dialog->setAppName(meta.value("applicationName").toString());
    dialog->setAppId(info.appId);
    dialog->setAppVersion(meta.value("pluginversion").toString());
    dialog->setAuthor(meta.value("author").toString());
    dialog->setCategory(meta.value("category").toString());
    dialog->setProductId(meta.value("serviceCenterProductID").toString());
    // Comes last, since it returns only after the dialog has closed and been deleted; the pointer
    // must not be used afterwards.
    execAndDelete(dialog);
}

QString KAppAboutDlg::appId() const
{
    return d->appId;
}

QString KAppAboutDlg::appName() const
{
    return d->appName;
}

QString KAppAboutDlg::appVersion() const
{
    return d->appVersion;
}

QString KAppAboutDlg::author() const
{
    return d->author;
}

QString KAppAboutDlg::category() const
{
    return d->category;
}

QString KAppAboutDlg::declaration() const
{
    return d->declaration;
}

QString KAppAboutDlg::productId() const
{
    return d->productId;
}

QPixmap KAppAboutDlg::logo() const
{
    return d->logo;
}

void KAppAboutDlg::setAppId(const QString &appId)
{
    // No signal, as the id is not displayed; it is read only when the feedback page is opened.
    d->appId = appId;
}

void KAppAboutDlg::setAppName(const QString &name)
{
    d->appName = name;
    emit notifyUpdateClient();
}

void KAppAboutDlg::setAppVersion(const QString &version)
{
    d->appVersion = version;
    emit notifyUpdateClient();
}

void KAppAboutDlg::setAuthor(const QString &author)
{
    d->author = author;
    emit notifyUpdateClient();
}

void KAppAboutDlg::setCategory(const QString &category)
{
    d->category = category;
    emit notifyUpdateClient();
}

void KAppAboutDlg::setDeclaration(const QString &declaration)
{
    d->declaration = declaration;
    emit notifyUpdateClient();
}

void KAppAboutDlg::setProductId(const QString &productId)
{
    // Used only for the feedback page, hence no update of the client.
    d->productId = productId;
}

// Enlarges the picture before cropping, so that scaling it back smooths the edge of the circle. A
// 56 by 56 logo becomes 448 by 448, is cropped and returns to 56 by 56. Without the crop it stays
// at 448 and the label scales it down.
void KAppAboutDlg::setLogo(const QPixmap &pixmap, bool cut)
{
    constexpr int Oversampling = 8;
    const auto scaled = [](const QPixmap &picture, const QSize &size) {
        // A null picture is handed back as it is, so the client widget can still recognise the
        // missing logo.
        return picture.isNull() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QPixmap large = scaled(pixmap, pixmap.size() * Oversampling);
    d->logo = cut ? scaled(cropToEllipse(large), pixmap.size()) : large;
    emit notifyUpdateClient();
}

void KAppAboutDlg::gotoPage(KAppAboutClientWidget::PageType page)
{
    // Without a client widget the cast gives null and the call is ignored.
    if (auto *client = qobject_cast<KAppAboutClientWidget *>(clientWidget()))
        client->gotoPage(page);
}

QString KAppAboutDlg::getThemeClass() const
{
    return KFrameWindow::getThemeClass() + themeClassNameForSurface(this);
}

void KAppAboutDlg::onClose(bool)
{
    // The parent is raised while this dialog is still open, so that it is in front once the dialog
    // is gone.
    if (QWidget *parent = parentWidget())
        parent->raise();
    close();
}

void KAppAboutDlg::onOpenFeedback()
{
    // Uses the ids and the name as they are at the time of the click.
    KVeyUtil::openFeedbackUrl(d->productId, d->appId, d->appName, false, false, {});
}

void KAppAboutDlg::beforeInitUi()
{
    setHasBorder(true);
    setShadow(new KLiteBoxShadow(this, 0, dp(8), dp(25), QColor(0, 0, 0, 51)));
    setClientSize(dp(469, 320));
    setProperty("qtspyName", "KAppAboutDlg");
}

KFrameTitleBar *KAppAboutDlg::createTitleBar()
{
    return new KAppAboutTitleBar(this);
}

KFrameClientWidget *KAppAboutDlg::createClientWidget()
{
    auto *client = new KAppAboutClientWidget(this);
    // The base class brings in its own onClose through the using declaration, so the overload has
    // to be named.
    connect(client, &KAppAboutClientWidget::confirmClicked, this, qOverload<bool>(&KAppAboutDlg::onClose));
    connect(client, &KAppAboutClientWidget::feedbackClicked, this, &KAppAboutDlg::onOpenFeedback);
    // Slots run in the order of their connection: the page is opened first, then the listeners of
    // notifyOpenFeedback are told.
    connect(client, &KAppAboutClientWidget::feedbackClicked, this, &KAppAboutDlg::notifyOpenFeedback);
    connect(this, &KAppAboutDlg::notifyUpdateClient, client, &KAppAboutClientWidget::onUpdateUi);
    return client;
}
