/*
 * Shows an app's icon on a disc, its name and a turning ring while the app starts. The labels give
 * the layout, and paintEvent draws the background, the discs and the ring at their places before
 * the labels paint on top. The timer runs while the page is shown; each tick advances m_angle and
 * asks for a repaint of the ring's area alone.
 */
#include "window/pages/kapploadingpage.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "window/pages/pagepainting.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int TickMs = 30;
constexpr int DegreesPerTick = 10;
const QColor Paper(245, 247, 249);

} // namespace

KAppLoadingPage::KAppLoadingPage(QWidget *parent, const QString &appName, const QIcon &appIcon)
    : QWidget(parent)
    , m_appName(appName)
    , m_appIcon(appIcon)
    , m_ring(KDrawHelper::loadIcon("cycle_loading", this))
{
    KDrawHelper::setObjectThemeClassName(this, "KAppLoadingPage");
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &KAppLoadingPage::onLoading);
    initUi();
}

void KAppLoadingPage::initUi()
{
    m_portraitLabel = new QLabel(this);
    m_portraitLabel->setFixedSize(dp(60, 60));
    m_portraitLabel->setAlignment(Qt::AlignCenter);
    m_portraitLabel->setPixmap(getAppIcon());

    m_nameLabel = new QLabel(this);
    m_nameLabel->setFixedHeight(dp(22));
    // A label's default format would detect markup in an app name and render it; this shows the
    // name as it is written.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setText(getAppName());

    m_ringLabel = new QLabel(this);
    m_ringLabel->setFixedSize(dp(32, 32));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(m_portraitLabel, 0, Qt::AlignHCenter);
    column->addSpacing(dp(8));
    column->addWidget(m_nameLabel, 0, Qt::AlignHCenter);
    column->addSpacing(dp(14));
    column->addWidget(m_ringLabel, 0, Qt::AlignHCenter);
    column->addStretch();
}

// Handled here because ShowToParent has no handler of its own to override. The base class still
// gets each event afterwards. The test of m_portraitLabel covers a style change that arrives
// before initUi has made the label.
bool KAppLoadingPage::event(QEvent *event)
{
    // ShowToParent also comes while the parent is hidden, and then no Hide follows to stop the timer.
    if (event->type() == QEvent::Show || (event->type() == QEvent::ShowToParent && isVisible())) {
        // Each show begins with the ring upright. If both show events arrive, the second merely
        // restarts the interval.
        resetLoadingRotate();
        m_timer.start();
    } else if (event->type() == QEvent::Hide) {
        m_timer.stop();
    } else if (event->type() == QEvent::StyleChange && m_portraitLabel) {
        m_portraitLabel->setPixmap(getAppIcon()); // its colours may follow the skin
    }
    return QWidget::event(event);
}

void KAppLoadingPage::onLoading()
{
    // The angle runs 0, 10 and so on to 360, then 0, which looks the same: 37 ticks of 30 ms,
    // about 1.1 seconds. The step must divide 360, or the test for equality never holds and the
    // angle grows without end.
    m_angle = m_angle == 360 ? 0 : m_angle + DegreesPerTick;
    update(m_ringLabel->geometry());
}

void KAppLoadingPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), getBackgroundColor());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintAppPortrait(painter);
    paintRoundLoading(painter);

    PagePainting::setTextColor(m_nameLabel, getFontColor());
    // Compared first, so that the ticks of the animation leave the label's font and layout alone.
    if (const QFont font = getFontProperty(); m_nameLabel->font() != font)
        m_nameLabel->setFont(font);
}

void KAppLoadingPage::paintAppPortrait(QPainter &painter) const
{
    const QRect outer = m_portraitLabel->geometry();
    painter.setPen(Qt::NoPen);
    painter.setBrush(getOurRingBackgroundColor());
    painter.drawEllipse(outer);
    painter.setBrush(getInnerRingBackgroundColor());
    // Before scaling, 2 + 56 + 2 fills the label's 60, which leaves a rim of the outer colour 2
    // wide. The icon is requested at 56 too and centred by its label, so it lies over this inner
    // disc.
    painter.drawEllipse(QRect(outer.topLeft() + QPoint(dp(2), dp(2)), dp(56, 56)));
}

void KAppLoadingPage::paintRoundLoading(QPainter &painter) const
{
    const QRect area = m_ringLabel->geometry();
    // Half the side gives 16 for a ring of 32, where QRect::center() would give 15 and the ring
    // would wobble.
    const QPoint centre = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
    painter.save();
    // Shifting the origin to the centre and back makes the ring turn in place; a bare rotate()
    // would swing it round the page's top left corner.
    painter.translate(centre);
    painter.rotate(m_angle);
    painter.translate(-centre);
    painter.drawPixmap(area, m_ring.pixmap(area.size()));
    painter.restore();
}

QPixmap KAppLoadingPage::getAppIcon() const
{
    return m_appIcon.pixmap(dp(56, 56));
}

QString KAppLoadingPage::getThemeClass() const
{
    return KDrawHelper::surfaceThemeClass(this);
}

QColor KAppLoadingPage::getBackgroundColor() const
{
    return KDrawHelper::getColorFromTheme(getThemeClass(), KDrawHelper::Prop_Background, Paper);
}

QColor KAppLoadingPage::getFontColor() const
{
    return KDrawHelper::getColorFromTheme(getThemeClass(), KDrawHelper::Prop_Text, QColor(54, 66, 90));
}

QFont KAppLoadingPage::getFontProperty() const
{
    return KDrawHelper::getFontFromThemeWithDpi(getThemeClass(), KDrawHelper::Prop_Text, KDrawHelper::uiFont(16));
}

QColor KAppLoadingPage::getInnerRingBackgroundColor() const
{
    return KDrawHelper::getColorFromTheme(getThemeClass(), "innerRing-background", QColor(218, 218, 218));
}

QColor KAppLoadingPage::getOurRingBackgroundColor() const
{
    // The fallback is also that of the page's background, so without theme colours the rim blends
    // into the page.
    return KDrawHelper::getColorFromTheme(getThemeClass(), "outRing-background", Paper);
}
