#include "vorn/config/deployment.h"

#include "vorn/config/jsonfile.h"
#include "vorn/dirs.h"

#include <QJsonArray>
#include <QMutex>

#include <optional>

namespace vorn::deployment {
namespace {

QBasicMutex mutex;

std::optional<QJsonObject> &cache()
{
    static std::optional<QJsonObject> object;
    return object;
}

} // namespace

QJsonValue value(const QString &key)
{
    const QMutexLocker locker(&mutex);
    if (!cache()) {
        const JsonFile file = JsonFile::read(dirs::tandrelHome() + "/config.json");
        if (!file.error.isEmpty())
            qWarning("quorvane: %s", qUtf8Printable(file.error));
        cache() = file.object;
    }
    return cache()->value(key);
}

QStringList webDomains()
{
    QStringList domains;
    const QJsonArray entries = value("webDomains").toArray();
    for (const QJsonValue &entry : entries) {
        // Without its dot, "a.example" would also admit "evila.example".
        if (const QString domain = entry.toString(); !domain.isEmpty() && domain != ".")
            domains << (domain.startsWith('.') ? domain : '.' + domain);
    }
    return domains;
}

bool isWebDomainHost(const QString &host)
{
    const QStringList domains = webDomains();
    return std::any_of(domains.begin(), domains.end(),
                       [&](const QString &domain) { return host.endsWith(domain, Qt::CaseInsensitive); });
}

void reload()
{
    const QMutexLocker locker(&mutex);
    cache().reset();
}

} // namespace vorn::deployment
