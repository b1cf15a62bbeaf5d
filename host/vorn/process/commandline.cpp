#include "vorn/process/commandline.h"

#include <algorithm>
#include <utility>

namespace vorn::commandline {

namespace {

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

QString quoted(const QString &argument)
{
    const auto needsQuotes = [](QChar c) { return isBlank(c) || c == '"'; };
    if (!argument.isEmpty() && std::none_of(argument.begin(), argument.end(), needsQuotes))
        return argument;

    QString text = "\"";
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == '"')
            text += QString(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        text += c;
    }
    return text + QString(backslashes, '\\') + '"';
}

} // namespace

QStringList split(const QString &line)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    int backslashes = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (isBlank(c) && !inQuotes) {
            if (inArgument)
                arguments << std::exchange(current, {});
            inArgument = false;
            backslashes = 0;
            continue;
        }
        inArgument = true;
        if (c != '"') {
            current += c;
            backslashes = c == '\\' ? backslashes + 1 : 0;
            continue;
        }
        // Before a quote, each pair of backslashes stands for one, and an odd one escapes the quote.
        current.chop((backslashes + 1) / 2);
        if (backslashes % 2 == 1) {
            current += c;
        } else {
            if (inQuotes && i + 1 < line.size() && line.at(i + 1) == '"')
                current += line.at(++i);
            inQuotes = !inQuotes;
        }
        backslashes = 0;
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

QString join(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments)
        parts << quoted(argument);
    return parts.join(' ');
}

std::pair<QString, QString> splitOption(const QString &option)
{
    // "/a=b"; anything shorter is a key alone.
    constexpr int ShortestOptionWithValue = 4;
    const int sign = option.size() < ShortestOptionWithValue ? -1 : option.indexOf(option.contains('=') ? '=' : ':');
    if (sign < 0)
        return {option.mid(1).toLower(), {}};
    return {option.mid(1, sign - 1).toLower(), option.mid(sign + 1)};
}

} // namespace vorn::commandline
