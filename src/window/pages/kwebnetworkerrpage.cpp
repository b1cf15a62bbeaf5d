#include "window/pages/kwebnetworkerrpage.h"

#include "infrastructure/package/addonsdir.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "vorn/config/cmvx.h"
#include "window/pages/pagepainting.h"

#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

/// The share of the spare height that lies above the picture.
constexpr qreal TopShare = 0.391;

bool isPhotoTool(const QString &appId)
{
    static const QStringList ids{"lensocr",    "lensprint",  "lens2pdf",  "lensmatte",
                                 "lensresize", "lensrepair", "lenserase2"};
    return ids.contains(appId);
}

void removeCachedPackages(const QString &pluginName)
{
    const QString pool = addonsDir(AddonsKind::Pool, false);
    if (pluginName.isEmpty() || pool.isEmpty())
        return;
    const QFileInfoList folders = QDir(pool).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        if (folder.fileName().startsWith(pluginName + '_'))
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace

KWebNetworkErrPage::KWebNetworkErrPage(QWidget *parent, const QPixmap &picture, const QString &text)
    : QWidget(parent)
    , m_picture(picture)
    , m_text(text)
    , m_reloadButton(new KLiteButton(this))
{
    m_reloadButton->applyThemeClass("KLiteButton_Text_Major");
    m_reloadButton->setContentsMargins({});
    m_reloadButton->setText(tr("reload"));
    const QFont font = KDrawHelper::getFontFromThemeWithDpi(m_reloadButton->themeClassName(), KDrawHelper::Prop_Text,
                                                            KDrawHelper::uiFont(14));
    m_reloadButton->setFixedSize(PagePainting::buttonSize(m_reloadButton->text(), font));
    connect(m_reloadButton, &KLiteButton::clicked, this, &KWebNetworkErrPage::onRetry);
    connect(m_reloadButton, &KLiteButton::clicked, this, &KWebNetworkErrPage::retry);
}

void KWebNetworkErrPage::setAppInfo(const AppFrameWork::AppInfo &info, const QString &pluginName)
{
    m_appId = info.appId;
    m_source = info.src;
    m_pluginName = pluginName;
}

QPixmap KWebNetworkErrPage::picture() const
{
    // Not kept: the standard picture follows the skin.
    return m_picture.isNull() ? KDrawHelper::loadIcon("placeholder_nointernet_100", this).pixmap(dp(120, 120))
                              : m_picture;
}

QRect KWebNetworkErrPage::pictureRect(const QPixmap &picture) const
{
    const int ratio = qMax(1, devicePixelRatio());
    const QSize size = picture.size() / (ratio * ratio);
    return {QPoint((width() - size.width()) / 2, int((height() - size.height() - dp(30)) * TopShare)), size};
}

void KWebNetworkErrPage::paintEvent(QPaintEvent *)
{
    const QString theme = KDrawHelper::surfaceThemeClass(this);
    QPainter painter(this);
    PagePainting::fillBackground(painter, rect(), theme);

    const QPixmap shown = picture();
    const QRect area = pictureRect(shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, shown);
    PagePainting::drawCaption(painter, PagePainting::captionRect(this, area),
                              m_text.isEmpty() ? tr("Loading failed, please try again later") : m_text, theme);
}

void KWebNetworkErrPage::resizeEvent(QResizeEvent *)
{
    const QRect caption = PagePainting::captionRect(this, pictureRect(picture()));
    m_reloadButton->move(width() / 2 - m_reloadButton->width() / 2, caption.bottom() + dp(16));
}

void KWebNetworkErrPage::onRetry()
{
    if (!vorn::cmvx::support("PhotoWebNetworkRetry") || !isPhotoTool(m_appId))
        return;

    reportReload("reload");
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, tr("Notice"),
                        tr("Please close the current window and open this function again"), {}, this);
    box->setDefaultButton(box->addButton(tr("Ok"), QMessageBox::AcceptRole));
    box->exec();
    if (!box)
        return; // it went with this page
    delete box;

    reportReload("clear");
    removeCachedPackages(m_pluginName);
}

void KWebNetworkErrPage::reportReload(const QString &action) const
{
    KDcInfoC::instance()->postGeneralEvent("vas_vortal_reload",
                                           {{"appid", m_appId}, {"src", m_source}, {"action", action}});
}
