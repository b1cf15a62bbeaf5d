/*
 * Gives the suite a temporary home folder, and reads and writes the files in it. Homes nest: each
 * remembers the one it replaced, and the newest is named in QUORVANE_HOME, which child processes
 * inherit. A change of home or of config.json through the setters is followed by a reload, so that
 * this process works with the new settings.
 */
#include "support/testhome.h"

#include "os/wholefile.h"
#include "vorn/config/deployment.h"
#include "vorn/dirs.h"

#include <QDirIterator>
#include <QJsonDocument>

static TestHome *innermost = nullptr;

static void makeCurrent(TestHome *home)
{
    innermost = home;
    if (home)
        qputenv("QUORVANE_HOME", QFile::encodeName(home->path()));
    vorn::deployment::reload();
}

TestHome::TestHome()
    : m_outer(innermost)
{
    // Written before the home becomes current, so that the reload runs with the file in place.
    write("plugins.ini", "[kappmgr]\nisNeedReport=true\n");
    makeCurrent(this);
}

TestHome::~TestHome()
{
    // Homes must go in the reverse order of their creation. Were an outer one destroyed first, the
    // inner one's destructor would make a dangling pointer current.
    makeCurrent(m_outer);
}

TestHome &TestHome::current()
{
    return *innermost;
}

QString TestHome::path(const QString &relativePath) const
{
    // QDir::filePath() returns an absolute path as it is, so TestPackage can pass full paths
    // through write() and addKeys().
    return QDir::cleanPath(QDir(m_folder.path()).filePath(relativePath));
}

QString TestHome::write(const QString &relativePath, const QByteArray &contents) const
{
    const QString filePath = path(relativePath);
    QDir().mkpath(QFileInfo(filePath).path());
    if (!os::writeWholeFile(filePath, contents))
        qFatal("cannot write %s", qPrintable(filePath));
    return filePath;
}

QString TestHome::writeJson(const QString &relativePath, const QJsonObject &object) const
{
    return write(relativePath, QJsonDocument(object).toJson());
}

void TestHome::addKeys(const QString &relativePath, const QJsonObject &values) const
{
    // A missing or malformed file gives an empty object to start from. The merge is shallow: a
    // nested object is replaced whole.
    QJsonObject object = QJsonDocument::fromJson(read(relativePath)).object();
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), it.value());
    writeJson(relativePath, object);
}

QByteArray TestHome::read(const QString &relativePath) const
{
    QFile file(path(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestHome::setConfig(const QJsonObject &config) const
{
    writeJson("config.json", config);
    vorn::deployment::reload();
}

void TestHome::setConfigValue(const QString &key, const QJsonValue &value) const
{
    addKeys("config.json", {{key, value}});
    vorn::deployment::reload();
}

void TestHome::setSwitch(const QString &name, const QJsonValue &value) const
{
    // Since addKeys() would replace "switches" whole, the present ones are read first and written
    // back with the new one.
    QJsonObject switches = QJsonDocument::fromJson(read("config.json"))["switches"].toObject();
    switches.insert(name, value);
    setConfigValue("switches", switches);
}

QString TestHome::install(const QString &packageFolder) const
{
    const QDir source(packageFolder);
    const QDir target(vorn::dirs::addonPool() + '/' + source.dirName());
    // QFile::copy() does not overwrite, so an earlier copy has to go first.
    QDir(target).removeRecursively();
    for (QDirIterator it(packageFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString copy = target.filePath(source.relativeFilePath(it.next()));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(it.filePath(), copy);
    }
    return target.path();
}

QList<TelemetryFields> TestHome::telemetry(const QString &event) const
{
    QList<TelemetryFields> events;
    // The piece after the last newline is empty. It parses to a null document, whose event name is
    // empty and matches no named event.
    for (const QByteArray &line : read("telemetry.jsonl").split('\n')) {
        const QJsonDocument record = QJsonDocument::fromJson(line);
        if (record["event"].toString() != event)
            continue;
        TelemetryFields fields;
        const QJsonObject values = record["fields"].toObject();
        for (auto it = values.begin(); it != values.end(); ++it)
            fields.insert(it.key(), it->toString());
        events << fields;
    }
    return events;
}

QStringList TestHome::telemetry(const QString &event, const QString &field) const
{
    QStringList values;
    for (const TelemetryFields &fields : telemetry(event))
        values << fields.value(field);
    return values;
}

QString TestHome::log() const
{
    return QString::fromUtf8(read("logs/host.log"));
}

void TestHome::clearRecords() const
{
    QFile::remove(path("telemetry.jsonl"));
    QFile::remove(path("logs/host.log"));
}
