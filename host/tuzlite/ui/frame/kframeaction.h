#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QAction>
#include <QCursor>
#include <QStyleOption>

/// What a KFrameAction is drawn from.
class KStyleOptionAction : public QStyleOption
{
public:
    QString text;
    QIcon icon;
    QSize iconSize;
    QColor borderColor;
    int borderWidth = 0;
};

/// Something that its owner widget paints.
class IKFrameButton
{
public:
    /// Paints into the rectangle of \a option; everything else comes from the item itself.
    virtual void draw(QPainter *painter, const KStyleOptionAction *option) = 0;

protected:
    ~IKFrameButton() = default;
};

/// An icon and a text with a rectangle, but no widget, of its own: the parent widget paints it, sets its state and
/// triggers it. Its theme class property gives the look; lengths are pixels.
class TUZLITE_EXPORT KFrameAction : public QAction, public IKFrameButton
{
    Q_OBJECT

public:
    explicit KFrameAction(QObject *parent);
    KFrameAction(const QIcon &icon, const QString &text, QObject *parent);

    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    QSize size() const { return m_rect.size(); }
    void setSize(const QSize &size) { m_rect.setSize(size); }
    QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize &size) { m_iconSize = size; }
    void setContentMargins(const QMargins &margins) { m_margins = margins; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    QCursor cursor() const { return m_cursor; }
    void setCursor(const QCursor &cursor) { m_cursor = cursor; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    /// Whether the theme's background is painted; on by default.
    void setDrawBackground(bool draw) { m_drawBackground = draw; }

    QStyle::State state() const { return m_state; }
    /// Sets or clears State_MouseOver or State_Sunken, and repaints the parent widget.
    void setState(QStyle::StateFlag flag, bool on = true);

    void draw(QPainter *painter, const KStyleOptionAction *option) override;
    /// Calls draw() for rect().
    void paint(QPainter *painter);

protected:
    virtual void initStyleOption(KStyleOptionAction *option) const;

private:
    void updateParent();

    QRect m_rect;
    QSize m_iconSize;
    QMargins m_margins;
    int m_spacing = 0;
    QCursor m_cursor;
    QColor m_borderColor;
    int m_borderWidth = 0;
    bool m_drawBackground = true;
    QStyle::State m_state;
};

/// A KFrameAction that is only a text, elided to its rectangle.
class TUZLITE_EXPORT KLabelAction : public KFrameAction
{
    Q_OBJECT

public:
    KLabelAction(const QString &text, QObject *parent);
};
