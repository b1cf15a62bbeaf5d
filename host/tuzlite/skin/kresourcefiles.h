#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QByteArray>
#include <QMap>
#include <QString>

/// Compiled Qt resource files, registered with Qt for as long as this object lives. Each is read once and Qt is given
/// the bytes: a file that Qt registers by path is mapped, and read from for as long as the process lives, so a file
/// written over in place, as a build or a copy writes it, would change the icons of the running process, and one that
/// shrinks would end it with a bus error.
class TUZLITE_EXPORT KResourceFiles
{
public:
    KResourceFiles() = default;
    ~KResourceFiles();
    Q_DISABLE_COPY_MOVE(KResourceFiles)

    /// Registers the file \a path, read through the opener, unless it is registered already. False when it cannot be
    /// read or holds no resources.
    bool add(const QString &path);

private:
    QMap<QString, QByteArray> m_contents;
};
