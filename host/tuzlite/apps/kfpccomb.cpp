/*
 * Reads the "remoteConfig" object once into a hash from item number to entries. The constructor
 * queues load() and getData() calls it directly; whichever comes first does the reading, and the
 * other finds m_initFinished set.
 */
#include "tuzlite/apps/kfpccomb.h"

#include "vorn/config/deployment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

KFpccomb::KFpccomb(QObject *parent)
    : QObject(parent)
{
    QMetaObject::invokeMethod(this, &KFpccomb::load, Qt::QueuedConnection);
}

KFpccomb *KFpccomb::instance()
{
    // Turns null when the application object deletes its child, so no dangling pointer is handed
    // out.
    static QPointer<KFpccomb> component;
    if (!component && qApp)
        component = new KFpccomb(qApp);
    return component;
}

QVector<KFpccombData> KFpccomb::getData(int item)
{
    load();
    return m_items.value(item);
}

QVector<KFpccombData> KFpccomb::getData(int item, int entryId)
{
    QVector<KFpccombData> entries = getData(item);
    const auto isOther = [entryId](const KFpccombData &entry) { return entry.id != entryId; };
    entries.erase(std::remove_if(entries.begin(), entries.end(), isOther), entries.end());
    return entries;
}

void KFpccomb::load()
{
    if (m_initFinished)
        return;

    const QJsonObject items = vorn::deployment::value("remoteConfig").toObject();
    for (auto item = items.begin(); item != items.end(); ++item) {
        const QJsonArray entries = item->toArray();
        for (const QJsonValue &entry : entries) {
            // A key that is not a number ends up under item 0, which is what toInt() then gives.
            m_items[item.key().toInt()].append(
                {entry["id"].toInt(), entry["valid"].toBool(true), entry["params"].toObject().toVariantMap()});
        }
    }
    m_initFinished = true;
    emit initFinished();
}
