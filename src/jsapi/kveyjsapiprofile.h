#pragma once

#include "quorvane_global.h"

#include <QString>

/// The script namespace that a handler serves, and the version of it.
class QUORVANE_EXPORT KVeyJsApiProfile
{
public:
    static constexpr char FirstVersion[] = "1_0";

    /// The first version of no namespace.
    KVeyJsApiProfile();
    /// Dots in \a version are stored as underscores.
    KVeyJsApiProfile(const QString &version, const QString &apiNamespace);

    /// The version.
    QString toString() const { return m_version; }
    QString apinamespace() const { return m_namespace; }

    /// An \a other without a version stands for "1_0" of any namespace.
    bool operator==(const KVeyJsApiProfile &other) const;

private:
    QString m_version;
    QString m_namespace;
};
