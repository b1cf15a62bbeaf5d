// Part of KAppEventsHandler: the receiver that puts a shortcut of the app on the desktop.

#include "actions/shellhelpers.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "os/shortcut.h"
#include "os/wholefile.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

/// The largest picture that an ICO file holds.
constexpr int IconCopySide = 256;

/// Keeps a copy of the icon that survives updates of the package, and returns where it is. The first copy stays. The
/// copy is an ICO file, as its name says, whatever the format of the package's icon.
QString keepIcon(const QString &source, const QString &appId)
{
    const QString folder = commonAppDataPath() + "/tandrel/velto6/quorframe";
    const QString copy = folder + '/' + os::safeFileName(appId) + ".ico";
    if (QFileInfo::exists(copy))
        return copy;
    QImage picture = KPicture::read(source);
    if (picture.width() > IconCopySide || picture.height() > IconCopySide)
        picture = picture.scaled(IconCopySide, IconCopySide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer data;
    if (!picture.isNull() && QDir().mkpath(folder) && data.open(QIODevice::WriteOnly)
        && QImageWriter(&data, "ico").write(picture)) {
        os::writeWholeFile(copy, data.data());
    }
    return copy;
}

bool isPlainToken(const QString &text)
{
    static const QRegularExpression token(QRegularExpression::anchoredPattern("[A-Za-z0-9_.-]+"));
    return token.match(text).hasMatch();
}

} // namespace

void KAppEventsHandler::onCreateLnkClicked(const QVariantMap &payload)
{
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    QString arguments = meta.value("shortcutArguments").toString();
    if (const QString skin = m_runtimeEnv->getAppStartInfo().params.value("useskin").toString(); isPlainToken(skin))
        arguments += " /useskin=" + skin;

    const bool created = KVeyUtil::createDesktopShortcut(
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), m_appInfo.appId, m_appInfo.appName,
        meta.value("shortcutDescription").toString(), arguments,
        keepIcon(meta.value("appiconpath").toString(), m_appInfo.appId));

    if (!payload.value("hideToast").toBool()) {
        KLiteToastWidget::showTip(m_containerWidget,
                                  created ? tr("Create shortcut success") : tr("Failed to create shortcut"));
    }
}
