#include "tuzlite/skin/kiconengine.h"

#include "os/regularfile.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

namespace {

constexpr qreal DisabledOpacity = 0.4;

bool isSvg(const QString &path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

/// The text of the icon file at \a path. A window shows the same few icons in several places and sizes, so each
/// file is read once for as long as it keeps its time and size.
QByteArray readSource(const QString &path)
{
    struct Source
    {
        QDateTime modified;
        qint64 size;
        QByteArray text;
    };
    constexpr int CachedBytes = 1 << 20;
    thread_local QCache<QString, Source> sources(CachedBytes);

    // The stamp is the opened file's, so that it is the stamp of what the read finds.
    QFile file(path);
    if (!os::openRegularFile(file))
        return {};
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    if (const Source *known = sources.object(path); known && known->modified == modified && known->size == file.size())
        return known->text;
    auto *source = new Source{modified, file.size(), file.readAll()};
    const QByteArray text = source->text;
    sources.insert(path, source, qMax(1, text.size()));
    return text;
}

QByteArray coloredSource(const QString &path, const QColor &currentColor, bool dark)
{
    QByteArray source = readSource(path);
    if (source.isNull())
        return {};
    source.replace("currentColor", currentColor.name().toLatin1());

    const QByteArray opening = "var(--";
    for (int at = source.indexOf(opening); at >= 0; at = source.indexOf(opening, at + 1)) {
        const int start = at + opening.size();
        const int end = source.indexOf(')', start);
        if (end < 0)
            break;
        const QColor color = KTheme::instance().paletteColor(source.mid(start, end - start), dark);
        source.replace(at, end + 1 - at, color.name().toLatin1());
    }
    return source;
}

} // namespace

KIconEngine::KIconEngine(const QString &path, const QObject *context)
    : m_path(path)
    , m_context(context)
{
}

QIcon KIconEngine::fromFile(const QString &path, const QObject *context)
{
    if (!isSvg(path))
        return KPicture::icon(path);
    // Parsing is put off until the icon is drawn, except for files, which anybody may have written.
    if (path.startsWith(':') ? !QResource(path).isValid()
                             : !QSvgRenderer(coloredSource(path, Qt::black, false)).isValid())
        return {};
    return QIcon(new KIconEngine(path, context));
}

QIcon KIconEngine::recolored(const QIcon &icon, const QColor &color, const QString &themeClass)
{
    // A QIcon hides its engine, but tells the engine's name.
    const QString path = icon.name();
    if (!isSvg(path))
        return icon;
    auto *engine = new KIconEngine(path, nullptr);
    engine->m_color = color;
    engine->m_themeClass = themeClass;
    return QIcon(engine);
}

void KIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
}

QPixmap KIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const QColor color = currentColor();
    const bool dark = KTheme::instance().isDark() && !KDrawHelper::checkCleanSurface(m_context);
    const QString key =
        QString::asprintf("%dx%d %x %d %d ", size.width(), size.height(), color.rgb(), dark, mode) + m_path;

    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(coloredSource(m_path, color, dark));
    QRectF target({}, renderer.viewBoxF().size().scaled(size, Qt::KeepAspectRatio));
    target.moveCenter(QRectF(pixmap.rect()).center());

    QPainter painter(&pixmap);
    renderer.render(&painter, target);
    if (mode == QIcon::Disabled) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(pixmap.rect(), QColor::fromRgbF(0, 0, 0, DisabledOpacity));
    }
    painter.end();

    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QList<QSize> KIconEngine::availableSizes(QIcon::Mode, QIcon::State) const
{
    // Any size can be drawn; this is the one that a window manager gets.
    return {{64, 64}};
}

QColor KIconEngine::currentColor() const
{
    if (m_color.isValid())
        return m_color;

    QString themeClass = m_themeClass;
    for (const QObject *object = m_context; object && themeClass.isEmpty(); object = object->parent())
        themeClass = object->property(KTheme::IconThemeProperty).toString();

    const QColor plain = KDrawHelper::paletteColor(KDrawHelper::Prop_Icon, m_context);
    if (themeClass.isEmpty())
        return plain;
    return KDrawHelper::getColorFromTheme(KDrawHelper::surfaceThemeClass(m_context, themeClass), KDrawHelper::Prop_Icon,
                                          plain);
}
