// Part of KAppsWindow: its look: shadow, border and background.

#include "window/frame/kappswindow.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"
#include "tuzlite/ui/shadow/kliteoutershadow.h"
#include "window/titlebar/kapptitlebar.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

const QColor ShadowColor(0, 0, 0, 51);
/// The widest border of a square frame that still covers whole pixels.
constexpr int SharpBorderWidth = 1;
constexpr int OpaqueAlpha = 255;
/// The side of the least square whose corner pixels the outline covers as it covers the window's.
constexpr int CornerSquareSide = 3;

} // namespace

void KAppsWindow::buildShadow()
{
    const QString themeClass = getThemeClass() + "-Shadow";
    if (m_resizable) {
        auto *outer = new KLiteOuterShadow(this);
        outer->setProperty(KDrawHelper::ObjectThemeClassName, themeClass);
        return;
    }
    auto *box = new KLiteBoxShadow(this, 0, dp(8), dp(25), ShadowColor, 0);
    box->setProperty(KDrawHelper::ObjectThemeClassName, themeClass);
    setShadow(box, true);
}

KLiteBoxShadow *KAppsWindow::shadow() const
{
    return m_shadow;
}

KLiteOuterShadow *KAppsWindow::outerShadow() const
{
    return findChild<KLiteOuterShadow *>({}, Qt::FindDirectChildrenOnly);
}

void KAppsWindow::setShadow(KLiteBoxShadow *shadow, bool initFrame)
{
    if (!shadow)
        return;
    if (m_shadow && m_shadow != shadow && m_shadow->parent() == this)
        delete m_shadow;
    if (shadow->parent() != this)
        shadow->setParent(this);
    m_shadow = shadow;
    if (initFrame)
        shadow->initFrame(this);
}

void KAppsWindow::onWindowStateChanged()
{
    if (m_titlebar)
        m_titlebar->updateMaximizeIcon();

    if (isMaximized() && m_shadow && !m_savedShadow) {
        m_savedShadow = new KLiteBoxShadow(this, m_shadow->horizontalOffset(), m_shadow->verticalOffset(),
                                           m_shadow->blur(), m_shadow->color(), m_shadow->spread());
        m_savedShadow->setProperty(KDrawHelper::ObjectThemeClassName, getThemeClass() + "-Shadow");
        m_savedBorder = std::exchange(m_hasBorder, false);
        setShadow(new KLiteBoxShadow(this, 0, 0, 1, ShadowColor, 0), true);
    } else if (!isMaximized() && m_savedShadow) {
        m_hasBorder = m_savedBorder;
        setShadow(std::exchange(m_savedShadow, nullptr), true);
    }
    restoreSizeLimit();
    updateLayoutMargins();
    placeCloseButton();
    update();
}

QRect KAppsWindow::frameRect() const
{
    return m_shadow ? m_shadow->caculateClientRect(rect()) : rect();
}

QSize KAppsWindow::sizeWithShadow(const QSize &size) const
{
    return m_shadow && size.isValid() ? m_shadow->caculateSize(size) : size;
}

void KAppsWindow::updateLayoutMargins()
{
    if (!m_layout)
        return;
    const QRect outer = rect();
    const QRect inner = frameRect();
    const QMargins shadow(inner.left(), inner.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom());
    m_layout->setContentsMargins(shadow + borderWidth());
}

int KAppsWindow::borderWidth() const
{
    return m_hasBorder ? dp(1) : 0;
}

void KAppsWindow::initStyleOption(KAppsWindowStyleOption *option) const
{
    option->initFrom(this);
    option->borderRadius = 4;
    option->borderColor = QColor(54, 66, 90, 51);
    option->backgroundColor = Qt::white;
}

void KAppsWindow::paintEvent(QPaintEvent *)
{
    KAppsWindowStyleOption option;
    initStyleOption(&option);
    const QString theme = getThemeClass();

    // An opaque window has no way to leave its corners out.
    const bool rounded = !m_renderWeb && testAttribute(Qt::WA_TranslucentBackground);
    const int radiusHint = KDrawHelper::getHintFromTheme(theme, KDrawHelper::Prop_BorderRadius, option.borderRadius);
    const int radius = rounded ? dp(radiusHint) : 0;
    const int corners = KDrawHelper::getHintFromTheme(theme, KDrawHelper::Prop_RoundFlags, KDrawHelper::AllCorners);
    const QColor background =
        KDrawHelper::getColorFromTheme(theme, KDrawHelper::Prop_Background, option.backgroundColor);
    const QColor border = KDrawHelper::getColorFromTheme(theme, KDrawHelper::Prop_Border, option.borderColor);
    const QRect frame = frameRect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawOutline = [&](const QPainterPath &outline) {
        // The outline runs through pixel centres, so the fill takes a pen to reach the rim below the translucent
        // border.
        painter.setPen(background);
        painter.setBrush(background);
        painter.drawPath(outline);
        if (m_hasBorder)
            painter.strokePath(outline, QPen(border, borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    };
    if (radius > 0 || background.alpha() < OpaqueAlpha || borderWidth() > SharpBorderWidth) {
        drawOutline(KDrawHelper::getBoundPath(frame, radius, corners));
        return;
    }

    // A square outline covers whole pixels but for its corners, which the joins leave partly covered: filling
    // rectangles gives the same picture without rasterising the window's whole area through a path, twice at the
    // first show. Each corner pixel takes the outline of a square of the least size that has the same corner.
    const QSize square(CornerSquareSide, CornerSquareSide);
    const QPoint inset(CornerSquareSide - 1, CornerSquareSide - 1);
    const std::pair<QPoint, QRect> cornerSquares[] = {
        {frame.topLeft(), QRect(frame.topLeft(), square)},
        {frame.topRight(), QRect(QPoint(frame.right() - inset.x(), frame.top()), square)},
        {frame.bottomLeft(), QRect(QPoint(frame.left(), frame.bottom() - inset.y()), square)},
        {frame.bottomRight(), QRect(frame.bottomRight() - inset, square)}};
    QRegion cornerPixels;
    for (const auto &[pixel, cornerSquare] : cornerSquares)
        cornerPixels += QRect(pixel, QSize(1, 1));
    for (const QRect &part : QRegion(frame).subtracted(cornerPixels))
        painter.fillRect(part, background);
    if (m_hasBorder) {
        const int width = borderWidth();
        const QRegion rim = QRegion(frame).subtracted(frame.adjusted(width, width, -width, -width));
        for (const QRect &edge : rim.subtracted(cornerPixels))
            painter.fillRect(edge, border);
    }
    for (const auto &[pixel, cornerSquare] : cornerSquares) {
        painter.setClipRect(QRect(pixel, QSize(1, 1)));
        drawOutline(KDrawHelper::getBoundPath(cornerSquare, 0, corners));
    }
}
