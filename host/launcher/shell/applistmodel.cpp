/*
 * Serves a list of app ids to a view and looks up name, description and icon on demand. data()
 * goes through entry(), which asks the app manager once per id and keeps the answer until the next
 * setApps().
 */
#include "launcher/shell/applistmodel.h"

#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"

void AppListModel::setApps(const QStringList &ids)
{
    // Cleared before the comparison, so that setting the same ids again still discards outdated
    // details.
    m_entries.clear();
    if (ids == m_ids)
        return;
    beginResetModel();
    m_ids = ids;
    endResetModel();
}

int AppListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_ids.size();
}

QVariant AppListModel::data(const QModelIndex &index, int role) const
{
    const QString id = m_ids.value(index.row());
    switch (role) {
    case IdRole:
        return id;
    case Qt::DisplayRole:
        return entry(id).name;
    case Qt::DecorationRole:
        return entry(id).icon;
    case DescriptionRole:
        return entry(id).description;
    case Qt::ToolTipRole:
        // As rich text a long tip wraps; escaping keeps markup in the description literal.
        return "<p>" + entry(id).description.toHtmlEscaped() + "</p>";
    default:
        return {};
    }
}

const AppListModel::Entry &AppListModel::entry(const QString &id) const
{
    if (!m_entries.contains(id)) {
        KAppMgr *manager = KAppMgr::getInstance();
        QString error;
        const KAppObj *app = manager->refreshApp(id, &error);
        // An app that cannot be read shows its id as the name and the error below it. One without
        // a description shows its id there.
        const QString description = app ? app->record().description() : error;
        m_entries.insert(id, {app ? app->record().name() : id, description.isEmpty() && app ? id : description,
                              manager->getIcon(id, true)});
    }
    return m_entries[id];
}
