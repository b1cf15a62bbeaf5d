/*
 * Reads pictures from files, memory and open devices through one function, readMeasured(), which
 * checks the size in the header before it decodes. The public functions differ in how they open
 * the source and in the two limits they pass: the side beyond which a raster picture is refused,
 * and the side to fit. Failure gives a null image.
 */
#include "tuzlite/skin/kpicture.h"

#include "os/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

bool isVector(const QImageReader &reader)
{
    const QByteArray format = reader.format();
    return format == "svg" || format == "svgz";
}

/// A reader tells the size from the header. Formats that cannot do so are refused: only decoding would tell. A vector
/// picture larger than \a maxSide is drawn to fit it, and a raster one is refused; then, when \a fitSide is given,
/// the picture is drawn or scaled down to fit that.
QImage readMeasured(QIODevice *device, int maxSide, int fitSide = 0, QString *why = nullptr)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QImage();
    };
    QImageReader reader(device);
    const QSize size = reader.size();
    if (reader.format().isEmpty())
        return fail("it is no picture that can be read");
    if (size.isEmpty())
        return fail(QString("its %1 header gives no size").arg(QString::fromLatin1(reader.format())));
    const bool vector = isVector(reader);
    // Without \a fitSide the bound is \a maxSide itself, so a raster picture that passes the next
    // check is not scaled for its declared size.
    const QSize bound = fitSide > 0 ? QSize(fitSide, fitSide) : QSize(maxSide, maxSide);
    if (!vector && (size.width() > maxSide || size.height() > maxSide))
        return fail(
            QString("it is %1×%2 pixels, more than %3 a side").arg(size.width()).arg(size.height()).arg(maxSide));
    // An SVG of 3000×1000 with a bound of 1024 is drawn at 1024×341. One of 5000×1 would get a
    // height of 0, which expandedTo() raises to 1. A vector picture within the bound keeps its own
    // size.
    if (vector && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage picture = reader.read();
    if (picture.isNull())
        return fail(reader.errorString());
    // This mostly serves raster pictures with a \a fitSide: 4000×3000 becomes 200×150 for a side
    // of 200. Smaller ones are not enlarged.
    if (picture.width() > bound.width() || picture.height() > bound.height())
        picture = picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

QImage KPicture::read(const QString &path, int maxSide)
{
    QFile file(path);
    return os::openRegularFile(file) ? readMeasured(&file, maxSide) : QImage();
}

QImage KPicture::fromData(const QByteArray &data, int maxSide)
{
    QBuffer buffer;
    buffer.setData(data);
    return buffer.open(QIODevice::ReadOnly) ? readMeasured(&buffer, maxSide) : QImage();
}

QImage KPicture::fromOpenFile(QIODevice *file, int maxSide, QString *why)
{
    return readMeasured(file, maxSide, 0, why);
}

QImage KPicture::fitted(const QString &path, int side, QString *why)
{
    QFile file(path);
    if (!os::openRegularFile(file)) {
        if (why)
            *why = file.exists() ? "it is not a regular file that can be read" : "it does not exist";
        return {};
    }
    // PhotoSide decides on refusal and \a side on the result, so a 6000×4000 photo, too large for
    // read() by default, still gives 256×170 for a side of 256.
    return readMeasured(&file, PhotoSide, side, why);
}

QImage KPicture::fittedData(const QByteArray &data, int side)
{
    QBuffer buffer;
    buffer.setData(data);
    return buffer.open(QIODevice::ReadOnly) ? readMeasured(&buffer, PhotoSide, side) : QImage();
}

QIcon KPicture::icon(const QString &path)
{
    // The default limit applies, so a raster picture with a side over IconSide gives a null icon.
    const QImage picture = read(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
