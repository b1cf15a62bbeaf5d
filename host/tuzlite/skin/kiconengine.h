#pragma once

#include <QColor>
#include <QIconEngine>
#include <QPointer>

/// Draws an SVG file in the colours of the skin in use: "currentColor" and "var(--name)" are filled in at each use.
class KIconEngine : public QIconEngine
{
public:
    /// The icon of an image file; null when the file is missing or is no image.
    static QIcon fromFile(const QString &path, const QObject *context);
    /// A copy of \a icon whose "currentColor" is \a color or else the "icon" colour of \a themeClass.
    static QIcon recolored(const QIcon &icon, const QColor &color, const QString &themeClass);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override { return m_path; }
    QIconEngine *clone() const override { return new KIconEngine(*this); }

private:
    KIconEngine(const QString &path, const QObject *context);

    QColor currentColor() const;

    QString m_path;
    QPointer<const QObject> m_context;
    QColor m_color;
    QString m_themeClass;
};
