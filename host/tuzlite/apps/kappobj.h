#pragma once

#include "tuzlite/tuzlite_global.h"
#include "vorn/packages/apprecord.h"

#include <QMap>
#include <QObject>

class QIcon;

/// An app as the host knows it: its record, its package and the packages it depends on.
///
/// The app manager owns the objects it hands out; hold them in a QPointer. An app without dependencies is loaded
/// from the start, any other once load() has found all of them.
class TUZLITE_EXPORT KAppObj : public QObject
{
    Q_OBJECT

public:
    explicit KAppObj(const vorn::AppRecord &record, QObject *parent = nullptr);

    const vorn::AppRecord &record() const { return m_record; }
    QString appId() const { return m_record.id(); }
    /// The package folder: absolute, without a trailing slash.
    QString folder() const { return m_record.folder(); }
    /// The absolute path of the app's library; empty when the record names none.
    QString libraryPath() const { return m_record.libraryPath(); }
    /// The folder of each dependency, by name. Empty until the app is loaded.
    QMap<QString, QString> dependencies() const { return m_dependencies; }
    /// The package's own icon; null when it has none.
    QIcon icon() const;

    /// A value of the record; a dotted key reaches into objects.
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    QString stringValue(const QString &key, const QString &defaultValue = {}) const;

    bool isLoaded() const { return m_loaded; }
    /// Why the last load() failed, in words for the app's writer; empty when it has not.
    QString failureReason() const { return m_failure; }
    /// Looks for the dependencies. One of the two signals follows from the event loop, once for all the requests
    /// made until then; a failed load may be tried again.
    void load();

signals:
    void loadSuccess();
    void loadFailed();

private:
    void finishLoading();

    const vorn::AppRecord m_record;
    QMap<QString, QString> m_dependencies;
    bool m_loaded;
    bool m_loading = false;
    QString m_failure;
};
