// Part of KAppEventsHandler: the receiver that puts a shortcut of the app on the desktop.

#include "actions/shellhelpers.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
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

/// Keeps a copy of the icon that survives updates of the package, and returns where it is; \a why gets the reason when
/// there is none. The first copy stays. The copy is an ICO file, as its name says, whatever the format of the
/// package's icon: a vector icon is drawn at the size of the copy, however large it says it is.
QString keepIcon(const QString &source, const QString &appId, QString *why)
{
    const QString folder = commonAppDataPath() + "/tandrel/velto6/quorframe";
    const QString copy = folder + '/' + os::safeFileName(appId) + ".ico";
    // A pipe under the name is no copy: writing one then refuses it, and says so.
    if (QFileInfo(copy).isFile())
        return copy;
    const QImage picture = KPicture::fitted(source, IconCopySide, why);
    if (picture.isNull())
        return {};
    QBuffer data;
    QImageWriter writer(&data, "ico");
    if (!data.open(QIODevice::WriteOnly) || !writer.write(picture)) {
        *why = "it cannot be written as ICO: " + writer.errorString();
        return {};
    }
    QString reason = "its folder cannot be made";
    if (!QDir().mkpath(folder) || !os::writeWholeFile(copy, data.data(), {}, &reason)) {
        *why = QString("its copy %1 cannot be written: %2").arg(copy, reason);
        return {};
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

    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString iconSource = meta.value("appiconpath").toString();
    QString why;
    const QString icon = keepIcon(iconSource, m_appInfo.appId, &why);
    const bool created =
        !icon.isEmpty()
        && KVeyUtil::createDesktopShortcut(desktop, m_appInfo.appId, m_appInfo.appName,
                                           meta.value("shortcutDescription").toString(), arguments, icon);
    if (icon.isEmpty()) {
        logWarning("KAppEventsHandler::onCreateLnkClicked", "No desktop shortcut: the icon is unusable.",
                   {{"appId", m_appInfo.appId}, {"icon", iconSource}, {"reason", why}});
    } else if (!created) {
        logWarning("KAppEventsHandler::onCreateLnkClicked", "No desktop shortcut: it cannot be written.",
                   {{"appId", m_appInfo.appId}, {"folder", desktop}});
    }

    if (!payload.value("hideToast").toBool()) {
        KLiteToastWidget::showTip(m_containerWidget,
                                  created ? tr("Create shortcut success") : tr("Failed to create shortcut"));
    }
}
