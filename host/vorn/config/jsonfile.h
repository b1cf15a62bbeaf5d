#pragma once

#include "vorn/vorn_global.h"

#include <QJsonObject>
#include <QString>

namespace vorn {

/// A file that should hold one JSON object.
struct VORN_EXPORT JsonFile
{
    static JsonFile read(const QString &path);

    QJsonObject object; ///< Empty when the file is missing or malformed.
    QString error;      ///< "path:line:column: reason" for a malformed file; empty for a good or a missing one.
    bool exists = false;
};

} // namespace vorn
