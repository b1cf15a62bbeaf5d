#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QAbstractButton>
#include <QStyleOptionButton>

namespace KLiteThemeSupports {
/// The height that a button with a text asks for: 40, 32 or 24 dp.
enum SizeType { Large, Medium, Compact };
} // namespace KLiteThemeSupports

/// A button with an icon, a text or both, drawn from its theme class.
///
/// The kit's classes are "KLiteButton" (flat, the default), "KLiteButton_Text_Major" (filled) and
/// "KLiteButton_Text_Assist" (outlined). The content sits inside the contents margins; a font that was set wins over
/// the theme's.
class TUZLITE_EXPORT KLiteButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KLiteButton(QWidget *parent = nullptr,
                         KLiteThemeSupports::SizeType sizeType = KLiteThemeSupports::Compact);

    /// The same as setting the theme class property. An empty name restores the default.
    void applyThemeClass(const QString &themeClass);
    virtual QString themeClassName() const;

    /// The gap between icon and text, in pixels.
    void setSpacing(int spacing);
    /// Where icon and text sit horizontally; centred by default.
    void setAlignment(Qt::Alignment alignment);
    /// The font that the text is drawn in.
    QFont textFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    virtual void initStyleOption(QStyleOptionButton *option) const;
    virtual void drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const;
    virtual void drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// themeClassName() for the look-ups: right for the surface, and known to the theme.
    QString drawnClass() const;
    QSize contentSize(const QStyleOptionButton &option) const;

    KLiteThemeSupports::SizeType m_sizeType;
    int m_spacing;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};
