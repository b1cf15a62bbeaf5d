/*
 * Makes a temporary home with the demo accounts in it, and fills it with copies of built packages
 * and with single files. Programs find the home through the variables from environment(), and the
 * folder is removed together with the object.
 */
#include "bench/driver/home.h"

#include "bench/driver/paths.h"

#include <QDirIterator>
#include <QJsonDocument>

#include <filesystem>
#include <stdexcept>

namespace {

// Merges the keys into the JSON object in the file, replacing those that exist. A missing file is
// created and counts as an empty object.
void addKeys(const QString &path, const QJsonObject &keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        object.insert(it.key(), it.value());
    // Reading has moved the position to the end, so without this the new text would follow the
    // old.
    file.resize(0);
    file.write(QJsonDocument(object).toJson());
}

} // namespace

Home::Home()
{
    if (!m_folder.isValid() || !QFile::copy(paths::demoAccounts(), m_folder.filePath("accounts.json")))
        throw std::runtime_error("cannot make a home");
}

void Home::install(const QString &package, const QString &id, QJsonObject record, const QJsonObject &meta)
{
    const QDir target(m_folder.filePath("velto/addons/pool/win-x64/" + id + "_1.0.0.0"));
    // The copy below makes only the last folder of a path, so the parents have to exist.
    target.mkpath(".");
    // Not QFile::copy(), which waits for the disk after each file.
    std::filesystem::copy(paths::built(package).toStdString(), target.path().toStdString());
    record.insert("id", id);
    addKeys(target.filePath("app.json"), record);
    addKeys(target.filePath("meta.json"), meta);
}

void Home::write(const QString &relativePath, const QByteArray &contents)
{
    QFile file(m_folder.filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

QStringList Home::environment() const
{
    return {"QUORVANE_HOME=" + m_folder.path(), "XDG_RUNTIME_DIR=" + m_folder.path()};
}

bool Home::hasWaitingSpare() const
{
    // The System filter is what includes sockets and pipes in the search.
    return QDirIterator(m_folder.path(), {"prestart_event_name_*"}, QDir::System, QDirIterator::Subdirectories)
        .hasNext();
}
