#pragma once

#include "tuzlite/skin/kthemeloader.h"
#include "tuzlite/tuzlite_global.h"

#include <QColor>
#include <QPointer>
#include <QVector>

/// Every theme value of the process: the built-in theme, and the loaders that were laid over it. GUI thread only.
///
/// It works without a KSkin, in the light skin. Widgets reach it through KDrawHelper.
class TUZLITE_EXPORT KTheme : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *CleanSuffix = "_Clean";
    /// Dynamic properties by which a KSkin marks an object, and with it the object's descendants.
    static constexpr const char *CleanSurfaceProperty = "cleanSurface";
    static constexpr const char *IconThemeProperty = "iconTheme";

    static KTheme &instance();

    bool isDark() const { return m_dark; }
    void setDark(bool dark);

    /// The family of the suite's font. One that is not installed is substituted.
    QString fontFamily() const { return m_fontFamily; }
    void setDefaultFont(const QFont &font);

    /// Lays \a loader, which is not owned, over the others and in place of one with the same source.
    void addThemeLoader(const QString &source, KThemeLoader *loader);
    void removeThemeLoader(const QString &source);

    bool hasClass(const QString &themeClass) const;
    /// A QColor, a number, a list of colours (a gradient), a map (a font), or invalid.
    QVariant value(const QString &themeClass, const QString &property) const;
    QColor paletteColor(const QString &name, bool dark) const;

private:
    KTheme();

    QVariant find(const QString &themeClass, const QString &property, int depth) const;
    QVariant findOwn(const QString &themeClass, const QString &property) const;
    QVariant resolve(const QVariant &raw, bool dark, int depth) const;
    QVariant resolveReference(const QString &reference, bool dark, int depth) const;
    void invalidate();

    struct Layer
    {
        QString source;
        QPointer<KThemeLoader> loader;
    };

    QVector<Layer> m_layers; ///< topmost first
    QString m_fontFamily;
    bool m_dark = false;
    mutable QHash<QPair<QString, QString>, QVariant> m_cache;
    KThemeLoader m_builtIn; ///< last, because its destruction clears the cache
};
