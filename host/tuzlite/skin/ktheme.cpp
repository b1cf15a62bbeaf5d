#include "tuzlite/skin/ktheme.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QFont>

#include <algorithm>

namespace {

/// Ends a circle of "extends" or of palette references.
constexpr int MaxDepth = 16;
constexpr int WindowRadius = 8;

} // namespace

KTheme &KTheme::instance()
{
    static KTheme theme;
    return theme;
}

KTheme::KTheme()
    : m_fontFamily("Microsoft YaHei")
{
    QFont::insertSubstitutions(m_fontFamily, {"Inter", "Noto Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei"});
    m_builtIn.setupXml(":/shared/theme/base.qthm");
    addThemeLoader({}, &m_builtIn);
}

void KTheme::setDark(bool dark)
{
    m_dark = dark;
    invalidate();
}

void KTheme::setDefaultFont(const QFont &font)
{
    m_fontFamily = font.family();
}

void KTheme::addThemeLoader(const QString &source, KThemeLoader *loader)
{
    removeThemeLoader(source);
    m_layers.prepend({source, loader});
    connect(loader, &KThemeLoader::changed, this, &KTheme::invalidate, Qt::UniqueConnection);
    connect(loader, &QObject::destroyed, this, &KTheme::invalidate, Qt::UniqueConnection);
}

void KTheme::removeThemeLoader(const QString &source)
{
    const auto isGone = [&](const Layer &layer) { return !layer.loader || layer.source == source; };
    m_layers.erase(std::remove_if(m_layers.begin(), m_layers.end(), isGone), m_layers.end());
    invalidate();
}

bool KTheme::hasClass(const QString &themeClass) const
{
    const QString plain = QString(themeClass).remove(CleanSuffix);
    return std::any_of(m_layers.begin(), m_layers.end(), [&](const Layer &layer) {
        return layer.loader
               && (layer.loader->classes().contains(themeClass) || layer.loader->classes().contains(plain));
    });
}

QVariant KTheme::value(const QString &themeClass, const QString &property) const
{
    const auto key = qMakePair(themeClass, property);
    auto cached = m_cache.constFind(key);
    if (cached == m_cache.constEnd()) {
        const bool dark = m_dark && !themeClass.contains(CleanSuffix);
        cached = m_cache.insert(key, resolve(find(themeClass, property, 0), dark, 0));
    }
    return *cached;
}

QColor KTheme::paletteColor(const QString &name, bool dark) const
{
    return resolveReference(name, dark, 0).value<QColor>();
}

QVariant KTheme::find(const QString &themeClass, const QString &property, int depth) const
{
    if (themeClass.isEmpty() || depth > MaxDepth)
        return {};
    QVariant raw = findOwn(themeClass, property);
    if (raw.isValid())
        return raw;

    const QString base = findOwn(themeClass, "extends").toString();
    return find(base.isEmpty() && themeClass.contains(CleanSuffix) ? QString(themeClass).remove(CleanSuffix) : base,
                property, depth + 1);
}

QVariant KTheme::findOwn(const QString &themeClass, const QString &property) const
{
    for (const Layer &layer : m_layers) {
        QVariant raw = layer.loader ? layer.loader->classes().value(themeClass).value(property) : QVariant();
        if (raw.isValid())
            return raw;
    }
    return {};
}

QVariant KTheme::resolve(const QVariant &raw, bool dark, int depth) const
{
    if (depth > MaxDepth)
        return {};

    switch (raw.type()) {
    case QVariant::List:
        return resolve(raw.toList().value(dark ? 1 : 0), dark, depth + 1);
    case QVariant::String: {
        const QString text = raw.toString();
        if (text.startsWith('@'))
            return resolveReference(text.mid(1), dark, depth + 1);
        return QColor::isValidColor(text) ? QColor(text) : QVariant();
    }
    case QVariant::Map: {
        QVariantList stops = raw.toMap().value("stops").toList();
        for (QVariant &stop : stops)
            stop = resolve(stop, dark, depth + 1);
        return stops.isEmpty() ? raw : stops;
    }
    default:
        return raw;
    }
}

QVariant KTheme::resolveReference(const QString &reference, bool dark, int depth) const
{
    if (reference == QLatin1String("window-radius"))
        return KDrawHelper::hasCompositor() ? WindowRadius : 0;

    const int slash = reference.indexOf('/');
    const QString name = reference.left(slash);
    for (const Layer &layer : m_layers) {
        if (!layer.loader || !layer.loader->palette().contains(name))
            continue;
        QVariant value = resolve(layer.loader->palette().value(name), dark, depth + 1);
        if (slash < 0 || value.type() != QVariant::Color)
            return value;
        auto color = value.value<QColor>();
        color.setAlphaF(color.alphaF() * qBound(0, reference.midRef(slash + 1).toInt(), 100) / 100);
        return color;
    }
    return {};
}

void KTheme::invalidate()
{
    m_cache.clear();
}
