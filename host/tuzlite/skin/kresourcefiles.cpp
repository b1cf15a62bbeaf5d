#include "tuzlite/skin/kresourcefiles.h"

#include "os/regularfile.h"

#include <QFile>
#include <QResource>

namespace {

const uchar *dataOf(const QByteArray &content)
{
    return reinterpret_cast<const uchar *>(content.constData());
}

} // namespace

KResourceFiles::~KResourceFiles()
{
    for (const QByteArray &content : qAsConst(m_contents))
        QResource::unregisterResource(dataOf(content));
}

bool KResourceFiles::add(const QString &path)
{
    if (m_contents.contains(path))
        return true;
    QFile file(path);
    if (!os::openRegularFile(file))
        return false;
    // Kept unchanged in the map, the bytes stay where Qt was told that they are.
    const QByteArray content = file.readAll();
    if (content.isEmpty() || !QResource::registerResource(dataOf(content)))
        return false;
    m_contents.insert(path, content);
    return true;
}
