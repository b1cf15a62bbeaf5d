#include "vorn/config/settings.h"

#include "os/filelock.h"
#include "os/regularfile.h"
#include "os/wholefile.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>

namespace vorn {
namespace {

/// The number of the first line that is neither a comment, a section nor an entry; 0 when there is none.
int firstMalformedLine(const QString &path)
{
    QFile file(path);
    if (!os::openRegularFile(file))
        return 0;
    if (file.peek(3) == "\xEF\xBB\xBF")
        file.skip(3);

    bool continued = false;
    for (int number = 1; !file.atEnd(); ++number) {
        const QByteArray line = file.readLine().trimmed();
        const bool isComment = line.isEmpty() || line.startsWith(';') || line.startsWith('#');
        if (!continued && !isComment && !line.contains(line.startsWith('[') ? ']' : '='))
            return number;
        continued = line.endsWith('\\') && !line.endsWith("\\\\");
    }
    return 0;
}

/// A launch reads its settings dozens of times.
void reportOnce(const QString &problem)
{
    static QBasicMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker locker(&mutex);
    if (!reported.contains(problem))
        qWarning("quorvane: %s", qUtf8Printable(problem));
    reported.insert(problem);
}

bool checkFile(const QString &path)
{
    const int line = firstMalformedLine(path);
    if (line)
        reportOnce(QString("%1:%2: malformed line; the file is left as it is").arg(path, QString::number(line)));
    return line == 0;
}

/// The folder where a changed settings file is put together: the private one, or else a temporary one of this process.
QString draftFolder()
{
    const QString folder = dirs::runtime();
    if (!folder.isEmpty())
        return folder;
    static const QTemporaryDir fallback;
    return fallback.path();
}

/// The content of \a draft when QSettings wrote all of it, judged by reading it under another name, which it has not
/// cached: each line holds one key, and the file ends with a line.
std::optional<QByteArray> wholeDraft(const QSettings &draft, const QString &checkPath)
{
    QFile::remove(checkPath);
    if (!QFile::rename(draft.fileName(), checkPath))
        return std::nullopt;
    QFile file(checkPath);
    if (!os::openRegularFile(file))
        return std::nullopt;
    const QByteArray content = file.readAll();
    const QSettings check(checkPath, QSettings::IniFormat);
    if ((!content.isEmpty() && !content.endsWith('\n')) || check.allKeys() != draft.allKeys())
        return std::nullopt;
    return content;
}

/// Rewrites the settings file at \a path with the changes that \a change makes, or leaves it as it was and says why.
///
/// QSettings is not trusted to write the file itself. It does not check the last flush of its buffer, so on a full
/// disk it can put a cut or empty file in place of the old one and call that a success. And changes that it failed
/// to write stay in its cache of the file, shared by the whole process, where every later reader would see them and
/// the next write would store them after all. So it writes a draft in a folder of its own, whose name it gives up
/// after a failure; the draft is checked, and goes into place in one piece through a write that checks every byte.
bool rewrite(const QString &path, const std::function<void(QSettings &)> &change, QString *reason)
{
    static QBasicMutex mutex;
    static int failures = 0;
    const QMutexLocker locker(&mutex);
    const QString folder = dirs::runtime();
    const QString lockPath = folder.isEmpty() ? QString() : folder + "/settings.lock";
    const os::FileLock lock(lockPath, os::FileLock::Wait);
    if (lock.isBusy()) {
        *reason = os::heldElsewhereText(lockPath);
        return false;
    }

    QFile current(path);
    QByteArray content;
    if (current.exists()) {
        if (!os::openRegularFile(current)) {
            *reason = current.errorString();
            return false;
        }
        content = current.readAll();
        current.close();
    }

    // The draft takes a new name after a failure, so that QSettings' cache of the old one, which still holds the
    // changes, is never read again.
    const QString draftName =
        QString("%1/settings-%2-%3").arg(draftFolder()).arg(QCoreApplication::applicationPid()).arg(failures);
    const QString draftPath = draftName + ".ini";
    const QString checkPath = draftName + ".check.ini";
    const auto removeDrafts = qScopeGuard([&] {
        QFile::remove(draftPath);
        QFile::remove(checkPath);
    });
    const QString noDraft = "no room for a draft in " + draftFolder();
    QFile::remove(draftPath + ".lock");
    if (!os::writeWholeFile(draftPath, content)) {
        *reason = noDraft;
        return false;
    }
    QSettings draft(draftPath, QSettings::IniFormat);
    draft.setIniCodec("UTF-8");
    change(draft);
    draft.sync();
    // A format error is the old file's: QSettings does not take "#" for a comment, as the file's hand editors do.
    const std::optional<QByteArray> written =
        draft.status() == QSettings::AccessError ? std::nullopt : wholeDraft(draft, checkPath);
    if (!written) {
        ++failures;
        *reason = noDraft;
        return false;
    }
    // As QSettings would: the file may be the first in its folder.
    QDir().mkpath(QFileInfo(path).path());
    return os::writeWholeFile(path, *written, {}, reason);
}

QString pluginsPath()
{
    return dirs::tandrelHome() + "/plugins.ini";
}

QString settingsPath(const QString &name)
{
    return dirs::tandrelHome() + "/settings/" + name + ".ini";
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    // QSettings reads its file as it is made, and would wait for ever on a pipe or read a device without end.
    : m_regular(os::mayReplaceFile(path))
    , m_settings(m_regular ? path : QString(), QSettings::IniFormat)
{
    m_settings.setIniCodec("UTF-8");
}

SettingsFile::~SettingsFile()
{
    sync();
}

QVariant SettingsFile::value(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return defaultValue;
    if (const Change *change = changeOf(key))
        return change->value.value_or(defaultValue);
    const QVariant value = m_settings.value(key, defaultValue);
    if (m_settings.status() == QSettings::FormatError)
        checkWellFormed();
    return value;
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !checkWellFormed()) {
        m_refused = true;
        return;
    }
    m_changes.append({m_settings.group(), key, value});
}

void SettingsFile::remove(const QString &key)
{
    if (!checkWellFormed()) {
        m_refused = true;
        return;
    }
    m_changes.append({m_settings.group(), key, std::nullopt});
}

bool SettingsFile::sync()
{
    const bool refused = std::exchange(m_refused, false);
    const QVector<Change> changes = std::exchange(m_changes, {});
    if (changes.isEmpty())
        return !refused;
    if (!checkWellFormed())
        return false;

    const QString path = m_settings.fileName();
    QString reason;
    const bool written = rewrite(
        path,
        [&](QSettings &draft) {
            for (const Change &change : changes) {
                draft.beginGroup(change.group);
                if (change.value)
                    draft.setValue(change.key, *change.value);
                else
                    draft.remove(change.key);
                draft.endGroup();
            }
        },
        &reason);
    if (!written) {
        qWarning("quorvane: %s: cannot be written (%s); it is left as it was", qUtf8Printable(path),
                 qUtf8Printable(reason));
        return false;
    }
    m_settings.sync();
    return !refused;
}

const SettingsFile::Change *SettingsFile::changeOf(const QString &key) const
{
    const QString group = m_settings.group();
    const QString name = group.isEmpty() ? key : group + '/' + key;
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        const QString changed = change->group.isEmpty() ? change->key
                                : change->key.isEmpty() ? change->group
                                                        : change->group + '/' + change->key;
        if (name == changed || (!change->value && name.startsWith(changed + '/')))
            return &*change;
    }
    return nullptr;
}

// QSettings would drop the lines that it cannot parse when it writes, and does not tell where they are.
bool SettingsFile::checkWellFormed() const
{
    return m_regular && checkFile(m_settings.fileName());
}

KPluginsSettings::KPluginsSettings(const QString &group)
    : SettingsFile(pluginsPath())
{
    // QSettings parses only the sections that are asked for, and this file is edited by hand.
    [[maybe_unused]] static const bool checked = checkFile(pluginsPath());
    if (!group.isEmpty())
        beginGroup(group);
}

KVersionSettings::KVersionSettings()
    : SettingsFile(settingsPath(info::version()))
{
}

KCloudSettings::KCloudSettings()
    : SettingsFile(settingsPath("cloud"))
{
}

QVariant qzv::value(const QString &key, const QVariant &defaultValue)
{
    return SettingsFile(settingsPath("store")).value(key, defaultValue);
}

bool qzv::setValue(const QString &key, const QVariant &value)
{
    SettingsFile store(settingsPath("store"));
    store.setValue(key, value);
    return store.sync();
}

} // namespace vorn
