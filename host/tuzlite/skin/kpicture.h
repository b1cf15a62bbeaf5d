#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QImage>

class QIcon;
class QIODevice;

/// The one way in for pictures that come from outside the program: files of packages and of the home, bytes from pages
/// and from the network. Each is measured before it is decoded and refused when it is too large, since a few hundred
/// kilobytes of PNG can unfold into gigabytes of pixels. A vector picture (SVG) has no such cost: whatever size it
/// declares, it is drawn at the size wanted. Files are read only when they are regular files (see
/// os::openRegularFile()). Any thread, but icon() on the GUI thread alone.
class TUZLITE_EXPORT KPicture
{
public:
    KPicture() = delete;

    /// Far beyond any icon, avatar or badge. A larger picture would be decoded whole for each size drawn, and one
    /// given to the window system as a window icon ends the process.
    static constexpr int IconSide = 1024;
    /// Beyond the photos of any camera, for pictures that are worked on or scaled down rather than drawn as they are.
    static constexpr int PhotoSide = 8192;

    /// The picture in the file, whatever its name's suffix says; null when there is none or a side of a raster
    /// picture is longer than \a maxSide. A larger vector picture is drawn to fit \a maxSide.
    static QImage read(const QString &path, int maxSide = IconSide);
    /// The same for a picture in memory.
    static QImage fromData(const QByteArray &data, int maxSide = IconSide);
    /// The same for a file that the caller has opened through the opener; \a why, if given, gets the reason for a null
    /// picture.
    static QImage fromOpenFile(QIODevice *file, int maxSide = IconSide, QString *why = nullptr);
    /// The picture in the file scaled down, keeping its shape, to fit a square of \a side; a vector picture is drawn
    /// at that size. A raster picture is refused only beyond PhotoSide. \a why, if given, gets the reason for a null
    /// picture.
    static QImage fitted(const QString &path, int side, QString *why = nullptr);
    /// The same for a picture in memory.
    static QImage fittedData(const QByteArray &data, int side);
    /// An icon of the picture in the file; null when read() gives none.
    static QIcon icon(const QString &path);
};
