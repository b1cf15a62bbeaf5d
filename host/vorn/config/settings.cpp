#include "vorn/config/settings.h"

#include "os/filelock.h"
#include "os/regularfile.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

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

/// QSettings reads its file as it is made, and would wait for ever on a pipe or read a device without end.
bool isRegularOrMissing(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return true;
    reportOnce(path + ": not a regular file; it is left as it is");
    return false;
}

bool checkFile(const QString &path)
{
    const int line = firstMalformedLine(path);
    if (line)
        reportOnce(QString("%1:%2: malformed line; the file is left as it is").arg(path, QString::number(line)));
    return line == 0;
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
    : m_regular(isRegularOrMissing(path))
    , m_settings(m_regular ? path : QString(), QSettings::IniFormat)
{
    m_settings.setIniCodec("UTF-8");
}

SettingsFile::~SettingsFile()
{
    if (!m_changed)
        return;
    // A writer that is killed can leave QSettings' own lock behind, and the next would wait half a minute for it. This
    // lock dies with its process, so whoever holds it knows that the other is stale.
    const QString folder = dirs::runtime();
    const os::FileLock lock(folder.isEmpty() ? QString() : folder + "/settings.lock", os::FileLock::Wait);
    if (lock.isHeld())
        QFile::remove(m_settings.fileName() + ".lock");
    m_settings.sync();
    // On a full disk, for one, QSettings keeps the old file.
    if (m_settings.status() == QSettings::AccessError)
        reportOnce(m_settings.fileName() + ": cannot be written; it is left as it was");
}

QVariant SettingsFile::value(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return defaultValue;
    const QVariant value = m_settings.value(key, defaultValue);
    if (m_settings.status() == QSettings::FormatError)
        checkWellFormed();
    return value;
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !checkWellFormed())
        return;
    m_settings.setValue(key, value);
    m_changed = true;
}

void SettingsFile::remove(const QString &key)
{
    if (!checkWellFormed())
        return;
    m_settings.remove(key);
    m_changed = true;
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

void qzv::setValue(const QString &key, const QVariant &value)
{
    SettingsFile(settingsPath("store")).setValue(key, value);
}

} // namespace vorn
