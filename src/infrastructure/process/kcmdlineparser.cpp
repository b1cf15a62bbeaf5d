/*
 * Turns a command line into options, and those into the start record of an app. Parsing stops at
 * the first word that is not an option, and a repeated key keeps its last value.
 */
#include "infrastructure/process/kcmdlineparser.h"

#include "tuzlite/appframework/appstartinfo.h"
#include "vorn/process/commandline.h"

bool KCmdLineParser::parse(const QString &commandLine, bool firstIsProgram)
{
    const QStringList arguments = vorn::commandline::split(commandLine);
    if (arguments.isEmpty())
        return false;
    // "app /src=x" starts at index 1, but "/src=x" at 0, so a line without a program name loses no
    // option.
    int index = firstIsProgram && !isOption(arguments.first()) ? 1 : 0;
    for (; index < arguments.size() && isOption(arguments.at(index)); ++index)
        parseOption(arguments.at(index));
    return true;
}

bool KCmdLineParser::isOption(const QString &argument)
{
    // A lone "/" or "-" is too short to be an option and ends the parsing.
    return argument.size() >= 2 && (argument.front() == '/' || argument.front() == '-');
}

void KCmdLineParser::parseOption(const QString &argument)
{
    // The launcher reads options by the same rule, to measure what a later launch hands to the first process.
    const auto [key, value] = vorn::commandline::splitOption(argument);
    m_options.insert(key, value);
}

bool startInfoFromCommandLine(const QString &commandLine, AppFrameWork::AppStartInfo &info)
{
    KCmdLineParser parser;
    if (!parser.parse(commandLine, true))
        return false;

    info.appId = parser.value("appId");
    info.src = parser.value("src");
    // Empty parts are dropped: "a||b" gives two files.
    info.files = parser.value("file").split('|', Qt::SkipEmptyParts);
    if (parser.contains("appname"))
        info.appName = parser.value("appname");
    // options() returns a copy, so both iterators must come from this one map.
    const QMap<QString, QString> options = parser.options();
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        info.params.insert(it.key(), it.value());
    return true;
}

AppFrameWork::AppStartInfo parseEntryArguments(const char16_t *commandLine)
{
    AppFrameWork::AppStartInfo info;
    startInfoFromCommandLine(QString::fromUtf16(commandLine), info);
    return info;
}
