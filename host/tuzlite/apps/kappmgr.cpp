#include "tuzlite/apps/kappmgr.h"

#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>

#include <utility>

using vorn::AppRecord;

namespace {

QIcon initialTile(const AppRecord &record)
{
    constexpr int Side = 128;
    constexpr qreal Radius = 28;
    constexpr QRgb Colors[] = {0x3b6ef5, 0x12a594, 0x8e4ec6, 0xe5652e, 0xd6409f, 0x2f9e44};

    QPixmap tile(Side, Side);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Colors[qHash(record.id()) % std::size(Colors)]));
    painter.drawRoundedRect(tile.rect(), Radius, Radius);

    QFont font;
    font.setPixelSize(Side / 2);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const uint initial = record.name().toUpper().toUcs4().value(0);
    painter.drawText(tile.rect(), Qt::AlignCenter, QString::fromUcs4(&initial, 1));
    painter.end();
    return tile;
}

} // namespace

KAppMgr::KAppMgr(QObject *parent)
    : QObject(parent)
{
}

KAppMgr *KAppMgr::getInstance()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->getAppMgr() : nullptr;
}

void KAppMgr::init()
{
    if (std::exchange(m_inited, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_loaded = true;
        emit loadFinished();
    });
    emit initFinished();
}

QString KAppMgr::updateAppConfig(AppMgr::TaskType type, const QVariant &argument)
{
    const QStringList names = argument.toStringList();
    if (names.isEmpty())
        return {};
    const QString taskId = QString::number(++m_lastTaskId);
    QTimer::singleShot(0, this, [this, type, names, taskId] {
        // The framework's configuration is read where it is used, so only the records can be out of date.
        for (const QString &name : names) {
            if (type == AppMgr::TaskType::Apps && m_apps.contains(name))
                refreshApp(name);
        }
        emit updateAppConfigFinished(taskId, type, {});
    });
    return taskId;
}

KAppObj *KAppMgr::getApp(const QString &appId, QString *error)
{
    KAppObj *app = m_apps.value(appId);
    return app ? app : refreshApp(appId, error);
}

KAppObj *KAppMgr::refreshApp(const QString &appId, QString *error)
{
    const AppRecord record = AppRecord::installed(appId);
    if (!record.isValid()) {
        m_apps.remove(appId);
        if (error)
            *error = record.errorString();
        return nullptr;
    }
    return keep(record);
}

KAppObj *KAppMgr::addPackage(const QString &folder, QString *error)
{
    const AppRecord record = AppRecord::fromFolder(folder);
    if (!record.isValid()) {
        if (error)
            *error = record.errorString();
        return nullptr;
    }
    // Not pinned for the process: the process may run other apps long after this one, and a later request for the id
    // means the installed app.
    return keep(record);
}

KAppObj *KAppMgr::keep(const AppRecord &record)
{
    QPointer<KAppObj> &app = m_apps[record.id()];
    if (!app || !(app->record() == record))
        app = new KAppObj(record, this);
    return app;
}

void KAppMgr::loadIcon(const QString &appId)
{
    QMetaObject::invokeMethod(
        this, [this, appId] { emit loadIconFinished(appId); }, Qt::QueuedConnection);
}

QIcon KAppMgr::getIcon(const QString &appId, bool withFallback)
{
    const KAppObj *app = getApp(appId);
    const QIcon icon = app ? app->icon() : QIcon();
    if (!icon.isNull() || !withFallback)
        return icon;
    return initialTile(app ? app->record() : AppRecord({}, {{"id", appId}}));
}
