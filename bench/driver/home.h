#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

/// A throw-away Quorvane home in which the demo user is signed in.
class Home
{
public:
    Home();

    /// Installs a copy of the built package \a package as \a id, with further keys in its record and its metadata.
    void install(const QString &package, const QString &id, QJsonObject record = {}, const QJsonObject &meta = {});

    /// Writes a file of the home, such as plugins.ini.
    void write(const QString &relativePath, const QByteArray &contents);

    /// The variables that make a program use this home.
    QStringList environment() const;
    bool hasWaitingSpare() const;

private:
    QTemporaryDir m_folder;
};
