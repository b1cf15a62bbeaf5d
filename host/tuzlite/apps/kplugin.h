#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QVariant>

/// A sibling plug-in or an installed package, as the plug-in manager knows it. The manager owns it.
class TUZLITE_EXPORT KPlugin : public QObject
{
    Q_OBJECT

public:
    enum State { Failed = 0, Installed = 1, Loading = 2, Loaded = 3 };

    KPlugin(const QString &name, const QString &folder, QObject *parent = nullptr);

    /// The plug-in's folder.
    QString localPath() const { return m_folder; }
    /// Knows "name" and "version"; anything else is invalid.
    QVariant getProp(const QString &key) const;

    State state() const { return m_state; }
    /// Loads the plug-in's library, when it has one, for the rest of the process, and returns the new state.
    State load();

signals:
    void loadSuccess();

private:
    QString libraryPath() const;

    const QString m_name;
    const QString m_folder;
    State m_state = Installed;
};
