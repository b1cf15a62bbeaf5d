/*
 * Keeps config.json in memory as one object shared by all threads. The first value() reads the
 * file, logs what is wrong with it and fills the cache; later calls answer from there until
 * reload() empties it. The web domain questions go through value() each time, so they follow a
 * reload.
 */
#include "vorn/config/deployment.h"

#include "vorn/config/jsonfile.h"
#include "vorn/config/jsonshape.h"
#include "vorn/dirs.h"

#include <QJsonArray>
#include <QMutex>

#include <optional>

namespace vorn::deployment {
namespace {

// Guards cache(). It is not recursive, so nothing may call value() while holding it.
QBasicMutex mutex;

/// The documented keys, so that a value of the wrong kind is reported rather than read as nothing.
constexpr JsonKey Keys[] = {
    {"language", JsonKey::Text},
    {"skin", JsonKey::Text},
    {"webDomains", JsonKey::TextArray},
    {"domains", JsonKey::Object},
    {"serviceSite", JsonKey::Text},
    {"switches", JsonKey::Object},
    {"disabledPlugins", JsonKey::TextArray},
    {"hiddenEntries", JsonKey::TextArray},
    {"remoteConfig", JsonKey::Object},
    {"adverts", JsonKey::Object},
    {"onlineParams", JsonKey::Object},
    {"privilegeOffers", JsonKey::Object},
    {"corvixCodes", JsonKey::Object},
    {"productStrings", JsonKey::Object},
    {"webSite", JsonKey::Text},
    {"channel", JsonKey::Text},
    {"telemetryId", JsonKey::Text},
    {"bizSource", JsonKey::Object},
};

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
        const QString path = dirs::tandrelHome() + "/config.json";
        const JsonFile file = JsonFile::read(path);
        // The shape is checked only if the file could be read; otherwise its one error says
        // enough.
        const QStringList errors =
            file.error.isEmpty() ? jsonShapeErrors(path, file.object, Keys) : QStringList(file.error);
        for (const QString &error : errors)
            qWarning("quorvane: %s", qUtf8Printable(error));
        // The object is stored even when it is empty after an error, so a missing or bad file is
        // neither read nor reported again at every question. Values of the wrong kind stay in it.
        cache() = file.object;
    }
    return cache()->value(key);
}

QStringList webDomains()
{
    QStringList domains;
    // An entry that is no string reads as empty and is skipped, as is a lone dot, which would
    // match any host written with a final dot.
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
