/*
 * Draws a row of loading text with moving dots below it, both placed from the middle of the
 * widget. The timer runs from show to hide, and each tick moves m_frame on and asks for a repaint.
 * paintEvent works out language, fonts and widths afresh, so nothing is cached between paints.
 */
#include "window/pages/kloadingclientwidget.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/i18n.h"
#include "window/pages/pagepainting.h"

#include <QPainter>

namespace {

constexpr int FrameMs = 500;

struct TextRun
{
    QString text;
    QFont font;

    int width() const { return QFontMetrics(font).horizontalAdvance(text); }
};

} // namespace

KLoadingClientWidget::KLoadingClientWidget(QWidget *parent, const QString &appName)
    : QWidget(parent)
    , m_appName(appName)
{
    m_timer.setInterval(FrameMs);
    connect(&m_timer, &QTimer::timeout, this, &KLoadingClientWidget::onTimer);
}

void KLoadingClientWidget::showEvent(QShowEvent *)
{
    m_timer.start();
}

void KLoadingClientWidget::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

void KLoadingClientWidget::onTimer()
{
    m_frame = (m_frame + 1) % PagePainting::DotCount;
    update();
}

void KLoadingClientWidget::paintEvent(QPaintEvent *)
{
    const QString theme = KDrawHelper::surfaceThemeClass(this);
    QPainter painter(this);
    PagePainting::fillBackground(painter, rect(), theme);

    const QFont font = KDrawHelper::uiFont(12);
    const QString loading = tr("loading app");
    const QString waiting = tr("waiting");
    // A comma joins the two texts, without the app's name; in Chinese the name stands between them
    // in the theme's font.
    QVector<TextRun> runs{{loading + ',' + waiting, font}};
    if (vorn::i18n::uiLanguage().startsWith("zh")) {
        const QFont nameFont = KDrawHelper::getFontFromThemeWithDpi(theme, KDrawHelper::Prop_Text, font);
        runs = {{loading, font}, {m_appName, nameFont}, {waiting, font}};
    }

    const int gap = dp(2);
    // The loop adds a gap after each run, one too many: widths of 30, 40 and 30 with a gap of 2
    // give -2 + 32 + 42 + 32 = 104.
    int rowWidth = -gap;
    for (const TextRun &run : qAsConst(runs))
        rowWidth += run.width() + gap;

    QRect cell(width() / 2 - rowWidth / 2, height() / 2 - dp(52), rowWidth, dp(20));
    painter.setPen(PagePainting::textColor(theme));
    for (const TextRun &run : qAsConst(runs)) {
        painter.setFont(run.font);
        painter.drawText(cell, Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, run.text);
        // Moves sideways only, so cell.bottom() still places the dots.
        cell.translate(run.width() + gap, 0);
    }

    const int dot = PagePainting::dotSize();
    PagePainting::drawDots(painter, {width() / 2 - 5 * dot, cell.bottom() + dp(10)}, 4 * dot, m_frame, theme);
}
