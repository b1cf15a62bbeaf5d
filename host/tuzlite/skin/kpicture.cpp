#include "tuzlite/skin/kpicture.h"

#include "os/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

/// A reader tells the size from the header. Formats that cannot do so are refused: only decoding would tell.
QImage readMeasured(QIODevice *device, int maxSide)
{
    QImageReader reader(device);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return {};
    return reader.read();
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

QIcon KPicture::icon(const QString &path)
{
    const QImage picture = read(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
