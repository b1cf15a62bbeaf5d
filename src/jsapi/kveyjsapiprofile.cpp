#include "jsapi/kveyjsapiprofile.h"

KVeyJsApiProfile::KVeyJsApiProfile()
    : m_version(FirstVersion)
{
}

KVeyJsApiProfile::KVeyJsApiProfile(const QString &version, const QString &apiNamespace)
    : m_version(QString(version).replace('.', '_'))
    , m_namespace(apiNamespace)
{
}

bool KVeyJsApiProfile::operator==(const KVeyJsApiProfile &other) const
{
    if (other.m_version.isEmpty())
        return m_version == FirstVersion;
    return m_version == other.m_version && m_namespace == other.m_namespace;
}
