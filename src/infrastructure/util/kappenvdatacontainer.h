#pragma once

#include "quorvane_global.h"

#include <QObject>
#include <QVariant>

/// Values that an app shares with its script handlers. The app implements it and makes it a descendant of its window.
class QUORVANE_EXPORT KAppEnvDataContainer : public QObject
{
    Q_OBJECT

public:
    explicit KAppEnvDataContainer(QObject *parent = nullptr);

    virtual QVariant queryData(const QString &key) const = 0;
    /// Returns whether the value was stored.
    virtual bool updateData(const QString &key, const QVariant &value) = 0;
};
