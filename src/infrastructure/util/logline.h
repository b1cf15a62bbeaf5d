#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

struct LogField
{
    const char *name;
    QVariant value;
};

/// "[where] message name: value, name: value"
QString logLine(const QString &where, const QString &message, std::initializer_list<LogField> fields = {});

/// Write a logLine() to the host's log, under the framework's module name.
void logInfo(const QString &where, const QString &message, std::initializer_list<LogField> fields = {});
void logWarning(const QString &where, const QString &message, std::initializer_list<LogField> fields = {});

/// Writes "function --> message" to the host's log: the form of the independent process's trace lines.
void traceLog(const QString &message, const char *function);

inline constexpr char LogModuleName[] = "quorvane";
