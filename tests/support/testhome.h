#pragma once

#include "tuzlite/telemetry/kdcinfoc.h"

#include <QJsonObject>
#include <QTemporaryDir>

/// A temporary home of the suite: that of this process, and of those that it starts, for as long as the object lives.
/// Launch reports are switched on in it.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    /// The innermost living home; QUORVANE_TEST_MAIN makes the first.
    static TestHome &current();

    QString path(const QString &relativePath = {}) const;
    /// Write a file, with its folders, and return its absolute path.
    QString write(const QString &relativePath, const QByteArray &contents) const;
    QString writeJson(const QString &relativePath, const QJsonObject &object) const;
    /// Add keys to the object of a JSON file, or to an empty one, replacing those of the same name.
    void addKeys(const QString &relativePath, const QJsonObject &values) const;
    QByteArray read(const QString &relativePath) const;

    /// Replaces config.json, with effect from now on.
    void setConfig(const QJsonObject &config) const;
    /// Change one key, or one switch, of config.json.
    void setConfigValue(const QString &key, const QJsonValue &value) const;
    void setSwitch(const QString &name, const QJsonValue &value) const;

    /// Copies a package folder into the pool, and returns the copy.
    QString install(const QString &packageFolder) const;

    /// The fields of each event of that name, oldest first.
    QList<TelemetryFields> telemetry(const QString &event) const;
    /// One field of each such event.
    QStringList telemetry(const QString &event, const QString &field) const;
    QString log() const;
    /// Forgets the telemetry and the log so far.
    void clearRecords() const;

private:
    QTemporaryDir m_folder;
    TestHome *const m_outer;
};
