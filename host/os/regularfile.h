#pragma once

#include "os/os_global.h"

#include <QIODevice>

class QFile;
class QString;

namespace os {

/// Opens \a file, named but not yet open, for reading, when it is a regular file or a link to one. Anything else under
/// the name is refused without waiting: a pipe would block the caller until somebody wrote to it, and a device may
/// never end. The check and the open are one step, so the file cannot be swapped in between. Qt resources are opened
/// as they are. False, with the file closed, when it is missing, unreadable or refused.
///
/// \a openedPath, when given, receives the path of what was opened, with every link resolved as it stood at the moment
/// of opening: a check of that path holds for every read through the file. A resource has no such path, and is refused
/// when one is asked for. A refusal of what is no file is said as openRegularFileToWrite() says it, so that no reader
/// passes over such a file in silence.
OS_EXPORT bool openRegularFile(QFile &file, QString *openedPath = nullptr);

/// Opens \a file, named but not yet open, for writing in \a mode as QFile::open() would, creating it when it is
/// missing, when what stands under the name is a regular file or a link to one. Anything else is refused without
/// waiting: opening a pipe for writing waits for a reader, and a device swallows whatever comes. A refusal is said on
/// stderr, naming the file, once for each file in a process; other failures are left to the caller to report.
OS_EXPORT bool openRegularFileToWrite(QFile &file, QIODevice::OpenMode mode);

/// Whether a new file may take the place of whatever stands under \a path, as QSaveFile puts it there: nothing yet,
/// or a regular file or a link to one. Writers that replace a file call it first, since QSaveFile renames its file over
/// a pipe or, through a link, a device. A refusal is said as openRegularFileToWrite() says it.
OS_EXPORT bool mayReplaceFile(const QString &path);

/// The descriptor of the regular file at \a path, opened with the open() \a flags, which must allow writing, and
/// \a permissions when it is created; -1 when it cannot be opened or is refused, as by openRegularFileToWrite(). For
/// the writers of this library that work on descriptors. It closes on exec and blocks as usual.
int openRegularDescriptor(const QString &path, int flags, unsigned permissions = 0666);

} // namespace os
