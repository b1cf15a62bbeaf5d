#pragma once

#include <QString>

#include <optional>

namespace opensdk {

/// The base address that the host's domain manager gives for \a key; nothing when the application has none.
std::optional<QString> serviceUrl(const QString &key);

} // namespace opensdk
