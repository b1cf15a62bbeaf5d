/*
 * Writes and reads launchers in the desktop entry format. On writing, commandOf() joins
 * environment, target and arguments into one command line with each word quoted where needed, and
 * escapeValue() then makes every value fit on one line. Reading undoes this in the opposite order:
 * unescapeValue() first, splitCommand() second. The two layers must stay in step, since a
 * backslash added by the quoting is escaped once more by the value.
 */
#include "os/shortcut.h"

#include "os/regularfile.h"
#include "os/wholefile.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace os {
namespace {

constexpr char Suffix[] = ".desktop";
constexpr char MainGroup[] = "[Desktop Entry]";
constexpr char EnvProgram[] = "env";
constexpr char IconIndexKey[] = "X-Quorvane-IconIndex";
constexpr int MaxNameBytes = 200; // leaves room for a suffix and a temporary name within the usual 255

constexpr std::pair<char, char> ValueEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\t', 't'}, {'\r', 'r'}, {' ', 's'}};

// A leading blank becomes \s, as the reader trims each value. Control characters without an escape
// of their own are dropped.
QString escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        const auto escape = std::find_if(std::begin(ValueEscapes), std::end(ValueEscapes),
                                         [c](const auto &entry) { return c == entry.first; });
        // Only a leading blank would be lost.
        if (escape != std::end(ValueEscapes) && (c != ' ' || escaped.isEmpty()))
            escaped += QString('\\') + escape->second;
        else if (c.category() != QChar::Other_Control)
            escaped += c;
    }
    return escaped;
}

// Goes from left to right and takes a known pair at once, so an escaped backslash followed by n
// gives a backslash and an n, not a line break. Unknown pairs stay as they are.
QString unescapeValue(const QString &escaped)
{
    QString value;
    for (int i = 0; i < escaped.size(); ++i) {
        const auto escape = std::find_if(std::begin(ValueEscapes), std::end(ValueEscapes), [&](const auto &entry) {
            return escaped[i] == '\\' && i + 1 < escaped.size() && escaped[i + 1] == entry.second;
        });
        if (escape == std::end(ValueEscapes)) {
            value += escaped[i];
        } else {
            value += escape->first;
            ++i;
        }
    }
    return value;
}

// The percent sign is doubled because a single one starts a field code in Exec: 50% off becomes
// "50%% off". An empty argument does not match the plain pattern and becomes "", without which it
// would vanish from the command.
QString quoteArgument(QString argument)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9_./=+:,-]+"));
    static const QRegularExpression special(R"((["`$\\]))");
    if (plain.match(argument).hasMatch())
        return argument;
    return '"' + argument.replace(special, R"(\\1)").replace('%', "%%") + '"';
}

QStringList splitCommand(const QString &command)
{
    static const QRegularExpression word(R"re("((?:\\.|[^"\\])*)"|([^ ]+))re");
    static const QRegularExpression escaped(R"(\\(.))");
    QStringList words;
    for (auto it = word.globalMatch(command); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Group 2 is a bare word and is taken as it stands; group 1 is the inside of quotes, where
        // a backslash is removed from before the character it protects.
        QString text = match.lastCapturedIndex() == 2 ? match.captured(2) : match.captured(1).replace(escaped, R"(\1)");
        words.append(text.replace("%%", "%"));
    }
    return words;
}

QString commandOf(const Shortcut &shortcut)
{
    QStringList words = QStringList(shortcut.target) + shortcut.arguments;
    if (!shortcut.environment.isEmpty())
        words = QStringList(EnvProgram) + shortcut.environment + words;
    std::transform(words.begin(), words.end(), words.begin(), quoteArgument);
    return words.join(' ');
}

} // namespace

// Turns a text into a single path component: ".a/b" becomes "_a_b", and an empty text "_". The
// replacements come after the shortening and cannot lengthen the name again.
QString safeFileName(const QString &text)
{
    static const QRegularExpression unsafe(R"(^\.|[/\\\p{Cc}])");
    QString name = text.left(MaxNameBytes);
    // The limit counts UTF-8 bytes, so 200 letters of two bytes each are cut to 100. A high
    // surrogate left at the end has lost its other half and goes too.
    while (name.toUtf8().size() > MaxNameBytes || (!name.isEmpty() && QChar(name.back()).isHighSurrogate()))
        name.chop(1);
    return name.isEmpty() ? QString("_") : name.replace(unsafe, "_");
}

QString shortcutFilePath(const QString &folder, const QString &name)
{
    // The suffix is taken off before the name is shortened and added afterwards, so it is not cut,
    // and "Editor" and "Editor.desktop" give the same path.
    const QString base = name.endsWith(Suffix) ? name.chopped(int(qstrlen(Suffix))) : name;
    return folder + '/' + safeFileName(base) + Suffix;
}

bool writeShortcut(const QString &filePath, const Shortcut &shortcut)
{
    const std::pair<const char *, QString> entries[] = {
        {"Type", "Application"},
        {"Name", shortcut.name},
        {"Comment", shortcut.description},
        {"Exec", commandOf(shortcut)},
        {"Path", shortcut.workingDirectory},
        {"Icon", shortcut.iconPath},
        {IconIndexKey, shortcut.iconIndex ? QString::number(shortcut.iconIndex) : QString()},
        {"StartupWMClass", shortcut.windowClass},
    };
    QByteArray text = QByteArray(MainGroup) + '\n';
    // Empty values are left out, an icon index of 0 among them; a missing key reads back as empty
    // or 0.
    for (const auto &[key, value] : entries) {
        if (!value.isEmpty())
            text += QByteArray(key) + '=' + escapeValue(value).toUtf8() + '\n';
    }

    // Desktops start only launchers that are executable.
    return writeWholeFile(filePath, text, QFile::ExeOwner);
}

std::optional<Shortcut> readShortcut(const QString &filePath)
{
    QFile file(filePath);
    if (!openRegularFile(file))
        return std::nullopt;

    QMap<QString, QString> entries;
    // Lines count only within the main group, so the Exec of an additional action does not replace
    // the program's own. Of a repeated key the last one stands.
    for (bool inMainGroup = false; !file.atEnd();) {
        const QString line = QString::fromUtf8(file.readLine().trimmed());
        if (line.startsWith('['))
            inMainGroup = line == MainGroup;
        else if (inMainGroup)
            entries[line.section('=', 0, 0).trimmed()] = unescapeValue(line.section('=', 1).trimmed());
    }

    Shortcut shortcut;
    shortcut.arguments = splitCommand(entries["Exec"]);
    // Undoes the prefix from commandOf(): "env A=1 prog x" gives the environment A=1, the target
    // prog and the argument x. value(0) is empty for an empty list, which ends the loop.
    if (shortcut.arguments.value(0) == EnvProgram) {
        shortcut.arguments.removeFirst();
        while (shortcut.arguments.value(0).contains('='))
            shortcut.environment.append(shortcut.arguments.takeFirst());
    }
    // Without a target, as with no Exec at all or a bare env, there is no shortcut to return.
    if (shortcut.arguments.isEmpty())
        return std::nullopt;
    shortcut.target = shortcut.arguments.takeFirst();
    shortcut.name = entries["Name"];
    shortcut.description = entries["Comment"];
    shortcut.workingDirectory = entries["Path"];
    shortcut.iconPath = entries["Icon"];
    shortcut.iconIndex = entries[IconIndexKey].toInt();
    shortcut.windowClass = entries["StartupWMClass"];
    return shortcut;
}

} // namespace os
