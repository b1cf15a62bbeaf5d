// Part of KAppEventsHandler: what several of its receivers share.

#include "account/paysource.h"
#include "infrastructure/runtime/kappeventshandler.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/operations/kgrantwell.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

namespace {

enum JumpType { OpenLink = 1, StartPurchase = 2 };

bool isPicture(const QString &path)
{
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(QFileInfo(path).suffix().toLower().toUtf8());
}

} // namespace

void KAppEventsHandler::_jumpAction(const QVariantMap &args)
{
    // Gathered first: the app may end while the pay dialog is open.
    const QString code = m_runtimeEnv->getCorvixCode();
    const QString button = args.value("corvix_action_btn_name").toString();
    const QMap<QString, QString> click = m_runtimeEnv->corvixReportFields();

    const int type = args.value("jump_type").toInt();
    if (type == OpenLink) {
        KVeyUtil::openUrl(args.value("link").toString());
    } else if (type == StartPurchase) {
        const QVariantMap purchase{
            {"position", args.value("position")},  {"payconfig", args.value("payconfig").toString()},
            {"mk_key", args.value("mk_key")},      {"sku_key", args.value("sku_key")},
            {"csource", paySource(*m_runtimeEnv)},
        };
        if (AppFrameWork::IKAccountAdapter *account = m_runtimeEnv->getAccount())
            account->upgradeVip(purchase, m_containerWidget, true);
    }
    KGrantwell::collectCorvixClicked(code, button, click);
}

QString KAppEventsHandler::generateDocID(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    QString id = QCryptographicHash::hash(paths.first().toUtf8(), QCryptographicHash::Md5).toHex();

    vorn::SettingsFile index(vorn::dirs::devevoData() + "/TempUploadData/path.cfg");
    index.beginGroup(id);
    // Without this, a document attached to an earlier report would go out with this one.
    index.remove("");
    for (const QString &path : paths)
        index.setValue(isPicture(path) ? "picturePath" : "documentPath", path);
    // An id that the index does not hold would send the report out without its attachments.
    return index.sync() ? id : QString();
}

bool KAppEventsHandler::isExistAppLnk(const QString &name)
{
    return KVeyUtil::lnkExists(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), name);
}
