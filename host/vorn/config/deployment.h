#pragma once

#include "vorn/vorn_global.h"

#include <QJsonValue>
#include <QStringList>

/// The deployment: config.json in the home. It is read at first use, never written, and safe to ask from any thread.
namespace vorn::deployment {

/// The value of a top-level key; undefined when the key or the file is missing.
VORN_EXPORT QJsonValue value(const QString &key);

/// The host suffixes of the maker's sites, each with its leading dot.
VORN_EXPORT QStringList webDomains();
/// Whether \a host lies below one of webDomains().
VORN_EXPORT bool isWebDomainHost(const QString &host);

/// Makes the next question read the file again.
VORN_EXPORT void reload();

} // namespace vorn::deployment
