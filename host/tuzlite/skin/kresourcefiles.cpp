#include "tuzlite/skin/kresourcefiles.h"

#include "os/regularfile.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

namespace {

const uchar *dataOf(const QByteArray &content)
{
    return reinterpret_cast<const uchar *>(content.constData());
}

/// Whether the header of \a content lies within it, and points into it. Qt checks as much of a file that it registers
/// by path, whose size it knows, but reads bytes that it is given without a size as far as their header says.
bool hasWholeHeader(const QByteArray &content)
{
    // "qres", then the version and the offsets of the tree, the data and the names, each a big-endian word; from the
    // version with flags on, a word of flags.
    constexpr int WordBytes = 4;
    constexpr int HeaderBytes = 5 * WordBytes;
    constexpr int VersionWithFlags = 3;
    const auto word = [&content](int index) { return qFromBigEndian<qint32>(content.constData() + index * WordBytes); };
    if (content.size() < HeaderBytes || !content.startsWith("qres"))
        return false;
    if (word(1) >= VersionWithFlags && content.size() < HeaderBytes + WordBytes)
        return false;
    for (int index = 2; index < HeaderBytes / WordBytes; ++index) {
        if (word(index) < 0 || word(index) >= content.size())
            return false;
    }
    return true;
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
    if (!hasWholeHeader(content) || !QResource::registerResource(dataOf(content)))
        return false;
    m_contents.insert(path, content);
    return true;
}
