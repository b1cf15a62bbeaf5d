#pragma once

#include <QByteArray>
#include <QString>

/// Appends one line, at once and in one piece, to a file that several threads and processes write. A full file moves
/// to "<path>.1" first.
void appendToRotatingFile(const QString &path, const QByteArray &line);
