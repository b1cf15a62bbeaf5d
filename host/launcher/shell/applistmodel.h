#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>

/// Apps by id. A package is read only when a view asks about its row, so a long list costs little.
class AppListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole,
        DescriptionRole, ///< the app's own, or what is wrong with its package
    };

    using QAbstractListModel::QAbstractListModel;

    void setApps(const QStringList &ids);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Entry
    {
        QString name;
        QString description;
        QIcon icon;
    };

    const Entry &entry(const QString &id) const;

    QStringList m_ids;
    mutable QHash<QString, Entry> m_entries;
};
