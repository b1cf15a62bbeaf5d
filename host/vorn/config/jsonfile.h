#pragma once

#include "vorn/vorn_global.h"

#include <QJsonObject>
#include <QString>

namespace vorn {

/// A file that should hold one JSON object.
struct VORN_EXPORT JsonFile
{
    /// Far beyond any file of settings or metadata; a larger one is refused rather than read into memory whole.
    static constexpr qint64 MaxSize = 8 * 1024 * 1024;

    /// Reads regular files only: a pipe would block the caller, a device may never end.
    static JsonFile read(const QString &path);

    QJsonObject object; ///< Empty when the file is missing or malformed.
    QString error;      ///< "path:line:column: reason" for a malformed file; empty for a good or a missing one.
    bool exists = false;
};

/// Lays \a overlay over \a target, key by key: an object meets an object by the same rule, anything else replaces what
/// the target has.
VORN_EXPORT void mergeJsonObject(QJsonObject &target, const QJsonObject &overlay);

} // namespace vorn
