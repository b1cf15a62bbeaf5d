#pragma once

#include "quorvane_global.h"

#include <QMap>
#include <QString>

namespace AppFrameWork {
struct AppStartInfo;
}

/// Reads the options at the start of a command line: "/key", "/key=value" or "/key:value", also with "-".
/// Keys are kept in lower case, and are found in any case.
class QUORVANE_AUTOTEST_EXPORT KCmdLineParser
{
public:
    /// False for a line without arguments. The first argument that is no option ends the options.
    bool parse(const QString &commandLine, bool firstIsProgram);

    static bool isOption(const QString &argument);

    bool contains(const QString &key) const { return m_options.contains(key.toLower()); }
    QString value(const QString &key) const { return m_options.value(key.toLower()); }
    QMap<QString, QString> options() const { return m_options; }

private:
    void parseOption(const QString &argument);

    QMap<QString, QString> m_options;
};

/// Fills \a info from the options of an independent process. False, with \a info untouched, for an empty line.
QUORVANE_AUTOTEST_EXPORT bool startInfoFromCommandLine(const QString &commandLine, AppFrameWork::AppStartInfo &info);

/// The start record of a NUL-terminated command line; an empty one when the line is null or unusable.
AppFrameWork::AppStartInfo parseEntryArguments(const char16_t *commandLine);
