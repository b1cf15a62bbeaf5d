/*
 * Translates between argument lists and maps of options, in both directions. The same test decides
 * everywhere what counts as an option, and formatOptions writes a form that parseOptions reads
 * back to the same key and text.
 */
#include "launcher/options.h"

#include "vorn/process/commandline.h"

#include <algorithm>

namespace {

bool isOption(const QString &argument)
{
    return argument.size() >= 2 && (argument.front() == '/' || argument.front() == '-');
}

} // namespace

QVariantMap parseOptions(const QStringList &arguments, QStringList *others)
{
    QVariantMap options;
    for (const QString &argument : arguments) {
        if (isOption(argument)) {
            // "=" wins wherever it stands: "/a:b=c" gives "a:b" and "c", while "/a:b" gives "a"
            // and "b". Only the first separator splits, and a repeated key keeps its last value.
            const QChar separator = argument.contains('=') ? '=' : ':';
            options.insert(argument.section(separator, 0, 0).mid(1).toLower(), argument.section(separator, 1));
        } else if (others) {
            others->append(argument);
        }
    }
    return options;
}

int leadingOptionCount(const QStringList &arguments)
{
    const auto end = std::find_if_not(arguments.cbegin(), arguments.cend(), &isOption);
    return int(end - arguments.cbegin());
}

QVariantMap parseShortcutParameters(const QString &line)
{
    QStringList arguments = vorn::commandline::split(line);
    for (QString &argument : arguments) {
        // "a=1" becomes "/a=1". An empty word becomes a lone "/", which is too short for an option
        // and is dropped.
        if (!isOption(argument))
            argument.prepend('/');
    }
    return parseOptions(arguments);
}

QStringList formatOptions(const QVariantMap &options)
{
    QStringList arguments;
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        // Without its "=", a key that holds a ":" would be read as another key and a value.
        const QString value = it.value().toString();
        const bool bare = value.isEmpty() && !it.key().contains(':');
        if (!it.key().isEmpty())
            arguments << '/' + it.key() + (bare ? QString() : '=' + value);
    }
    return arguments;
}
