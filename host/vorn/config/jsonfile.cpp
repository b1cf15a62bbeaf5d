/*
 * Reads files that should hold one JSON object, and merges such objects. A missing file gives the
 * default result without an error; any other failure sets `exists` and an error that begins with
 * the path.
 */
#include "vorn/config/jsonfile.h"

#include "os/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>

namespace vorn {

JsonFile JsonFile::read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {{}, path + ": not a regular file", true};
    QFile file(path);
    if (!os::openRegularFile(file))
        return {{}, path + ": " + qt_error_string(errno), true};
    // The size of what was opened, which may have grown since the look.
    const QByteArray text = file.read(MaxSize + 1);
    // The one byte read beyond the limit tells a longer file from one of exactly MaxSize, which
    // passes.
    if (text.size() > MaxSize)
        return {{}, path + QString(": larger than %1 bytes").arg(MaxSize), true};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isObject())
        return {document.object(), {}, true};

    // Valid JSON that is no object is reported at 1:1. Columns count bytes: if two bytes precede
    // the error and the second is a line break, the position is 2:1.
    const bool parsed = error.error == QJsonParseError::NoError;
    const QByteArray before = text.left(parsed ? 0 : error.offset);
    const QString position =
        QString(":%1:%2: ").arg(before.count('\n') + 1).arg(before.size() - before.lastIndexOf('\n'));
    return {{}, path + position + (parsed ? "not a JSON object" : error.errorString()), true};
}

void mergeJsonObject(QJsonObject &target, const QJsonObject &overlay)
{
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const QJsonValue base = target.value(it.key());
        // Laying {"a":{"x":3}} over {"a":{"x":1,"y":2}} keeps y. Arrays are replaced whole, and a
        // null replaces too.
        if (base.isObject() && it->isObject()) {
            QJsonObject merged = base.toObject();
            mergeJsonObject(merged, it->toObject());
            target.insert(it.key(), merged);
        } else {
            target.insert(it.key(), it.value());
        }
    }
}

} // namespace vorn
