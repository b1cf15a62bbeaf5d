#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QVector>

/// One entry of a remotely configured item.
struct KFpccombData
{
    int id = 0;
    bool valid = true;
    /// The values keep their JSON types: bool, double, QString, list or map.
    QVariantMap params;
};

/// The suite's remote configuration: numbered items, each a list of entries.
///
/// Here it comes from the key "remoteConfig" of config.json:
/// `{"65259": [{"id": 1, "valid": true, "params": {"forceClickCount": 3}}]}`. GUI thread only.
class TUZLITE_EXPORT KFpccomb : public QObject
{
    Q_OBJECT

public:
    /// Owned by the application object, and null without one.
    static KFpccomb *instance();

    /// The items are read on the first turn of the event loop after instance(), or by the first getData().
    bool isInitFinished() const { return m_initFinished; }
    /// The entries of \a item in their order, invalid ones included.
    QVector<KFpccombData> getData(int item);
    /// Only those entries of \a item that have the id \a entryId.
    QVector<KFpccombData> getData(int item, int entryId);

signals:
    /// Emitted once.
    void initFinished();

private:
    explicit KFpccomb(QObject *parent);
    void load();

    QHash<int, QVector<KFpccombData>> m_items;
    bool m_initFinished = false;
};
