/*
 * Lays patches over an app's configuration and reads its nested pay arguments.
 */
#include "infrastructure/package/kappmetadata.h"

namespace AppFrameWork {

// Works on its own copy of the target. {a: 1, m: {x: 1, y: 2}} patched with {a: "2", b: 5, m: {y:
// 3}} gives {a: 1, b: 5, m: {x: 1, y: 3}}: the text for "a" is dropped.
static QVariantMap merged(QVariantMap target, const QVariantMap &patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const auto stored = target.find(it.key());
        if (stored == target.end())
            target.insert(it.key(), it.value());
        else if (stored->userType() == it->userType())
            *stored = it->userType() == QMetaType::QVariantMap ? merged(stored->toMap(), it->toMap()) : *it;
    }
    return target;
}

KAppMetaData::KAppMetaData(const QVariantMap &configuration, QObject *parent)
    : QObject(parent)
    , m_data(configuration)
{
}

void KAppMetaData::merge(const QVariantMap &patch)
{
    m_data = merged(m_data, patch);
}

QString KAppMetaData::payArgument(const QString &key) const
{
    return value(QStringLiteral("payargs")).toMap().value(key).toString();
}

} // namespace AppFrameWork
