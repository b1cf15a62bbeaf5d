/*
 * Lays a logo and a text label over a gradient push button and keeps the button as wide as its
 * text needs. Styling waits for the first setVisible(true): until then setText() only stores the
 * text, and that first show sets the style sheets and then measures. From then on setText()
 * measures again at once.
 */
#include "window/titlebar/kupgradevipbtn.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QHBoxLayout>
#include <QLabel>

#include <utility>

namespace {

// The selector is the class name, so renaming the class means changing it here too.
constexpr char ButtonStyle[] =
    "KUpgradeVipBtn{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #45C5FF,stop:0.5 #2567FF,stop:1 #894EF8);"
    "border-radius: %1px;padding:0 %2px;}"
    "KUpgradeVipBtn:hover{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 rgba(69,197,255,0.8),"
    "stop:0.5 rgba(37,103,255,0.8),stop:1 rgba(137,78,248,0.8));}"
    "KUpgradeVipBtn:pressed{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 rgba(69,197,255,0.8),"
    "stop:0.5 rgba(37,103,255,0.8),stop:1 rgba(137,78,248,0.8));}";
constexpr char TextStyle[] = "QLabel{font-size: %1px;color: #ffffff;background-color: transparent;}";

} // namespace

KUpgradeVipBtn::KUpgradeVipBtn(QWidget *parent)
    : QPushButton(parent)
    , m_logo(new QLabel(this))
    , m_text(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(dp(50));
    setFixedHeight(dp(24));
    setContentsMargins(dp(8, 0, 8, 0));
    m_logo->setFixedSize(dp(12, 16));
    // A text with tags would otherwise be taken as rich text, and its shown width would differ
    // from the one fitText() measures.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFixedHeight(dp(17));
    m_text->setAlignment(Qt::AlignCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(dp(5, 0, 5, 0));
    layout->setSpacing(0);
    layout->addWidget(m_logo);
    layout->addSpacing(dp(3));
    layout->addWidget(m_text);
}

void KUpgradeVipBtn::setText(const QString &text)
{
    m_text->setText(text);
    // The label carries the text and the button's own stays empty, so screen readers need the name
    // set here.
    setAccessibleName(text);
    if (m_dressed)
        fitText();
}

void KUpgradeVipBtn::setVisible(bool visible)
{
    // Most windows never show the button: its style sheets, logo and text width wait until one does.
    if (visible && !std::exchange(m_dressed, true)) {
        setStyleSheet(QString(ButtonStyle).arg(KLiteStyle::dpiScaled(12.0)).arg(KLiteStyle::dpiScaled(10.0)));
        m_logo->setPixmap(KDrawHelper::loadIcon("veltopro_btn_logo").pixmap(m_logo->size()));
        m_logo->setStyleSheet("background-color: transparent;");
        // The font size has to be in place before fitText() measures with it.
        m_text->setStyleSheet(QString(TextStyle).arg(dp(12)));
        fitText();
    }
    QPushButton::setVisible(visible);
}

void KUpgradeVipBtn::fitText()
{
    m_text->ensurePolished(); // its font comes from the style sheet
    const int textWidth = m_text->fontMetrics().horizontalAdvance(m_text->text());
    m_text->setFixedWidth(textWidth);
    // Unscaled, a text 60 wide gives 35 + 12 + 60 = 107.
    setFixedWidth(dp(35) + m_logo->width() + textWidth);
}
