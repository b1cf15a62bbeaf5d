/*
 * Lays out a declaration text above an Ok button and, if its text is given, a second button. The
 * text is measured while the widget is being built, because its height decides whether the label
 * stands alone or goes into a scroll area. Both buttons only emit signals and leave the reaction
 * to the receiver. A change of style colours the text again through applyTheme.
 */
#include "actions/dialogs/kappdeclarationclientwidget.h"

#include "actions/dialogs/dialogparts.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframewindow.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

KAppDeclarationClientWidget::KAppDeclarationClientWidget(QWidget *parent, const QString &declaration,
                                                         const std::optional<QString> &operationText)
    : KFrameClientWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    KDrawHelper::setLayoutFromTheme(layout, KDrawHelper::getObjectThemeClassName(this));
    layout->addWidget(createTextArea(declaration));
    layout->addSpacing(dp(24));
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->setSpacing(dp(10));
    buttons->addStretch();

    KLiteButton *ok = createButton(tr("Ok"), "KLiteButton_Text_Major");
    connect(ok, &KLiteButton::clicked, this, &KAppDeclarationClientWidget::confirmClicked);
    buttons->addWidget(ok);
    // The widget may stand outside a frame window, and then there is no default button to set.
    if (KFrameWindow *window = mainWindow())
        window->setDefaultButton(ok);
    // Tests whether a text was given, not whether it is empty: an empty string still creates the
    // button.
    if (operationText) {
        KLiteButton *operation = createButton(*operationText, "KLiteButton_Text_Assist");
        connect(operation, &KLiteButton::clicked, this, &KAppDeclarationClientWidget::operationClicked);
        buttons->addWidget(operation);
    }
}

void KAppDeclarationClientWidget::changeEvent(QEvent *event)
{
    // A style change can arrive before createTextArea() has made the label.
    if (event->type() == QEvent::StyleChange && m_text)
        applyTheme();
    KFrameClientWidget::changeEvent(event);
}

// The dialog grows with its text; beyond a point the text scrolls, so that the buttons stay on the screen.
QWidget *KAppDeclarationClientWidget::createTextArea(const QString &declaration)
{
    constexpr int TextWidth = 410;
    constexpr int MaximumHeight = 320;

    m_text = new QLabel(declaration, this);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setWordWrap(true);
    // Theme and polish come before the measuring, since the font decides where the lines break and
    // how high they are.
    applyTheme();
    m_text->ensurePolished();
    // heightForWidth() can return -1, which qMax turns into a height of zero.
    const auto fitText = [this](int width) { m_text->setFixedSize(width, qMax(0, m_text->heightForWidth(width))); };
    fitText(dp(TextWidth));
    // A text of exactly the maximum height still goes without a scroll area.
    if (m_text->height() <= dp(MaximumHeight))
        return m_text;

    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedSize(dp(TextWidth), dp(MaximumHeight));
    // Read-only text that the mouse scrolls: a stop for Tab here would be one without a visible focus.
    area->setFocusPolicy(Qt::NoFocus);
    // The vertical bar takes its width from the text, and with the horizontal bar switched off the
    // covered part could not be reached. With a bar of 16, an unscaled width of 410 becomes 394,
    // and the text is wrapped and measured again.
    fitText(dp(TextWidth) - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The scroll area takes over the label, which m_text goes on pointing to for applyTheme().
    area->setWidget(m_text);
    return area;
}

// Sizes the button by its text in the theme's font, so longer translations get a wider button. A
// text of 60 by 18 gives 100 by 26 where dp() does not scale.
KLiteButton *KAppDeclarationClientWidget::createButton(const QString &text, const QString &themeClass)
{
    auto *button = new KLiteButton(this);
    button->applyThemeClass(themeClass);
    button->setText(text);
    const QFont font =
        KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text, KDrawHelper::uiFont(14));
    button->setFixedSize(QFontMetrics(font).size(Qt::TextSingleLine, text) + dp(40, 8));
    return button;
}

// Requires m_text. The text colour and the font fall back to DialogTextColor and a size of 12
// where the theme has none.
void KAppDeclarationClientWidget::applyTheme()
{
    const QString themeClass = KDrawHelper::surfaceThemeClass(this, "KAppDeclarationClientWidget");
    const QColor color = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Text, DialogTextColor);
    const QFont font =
        KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text, KDrawHelper::uiFont(12));
    m_text->setStyleSheet(QString("QLabel{color:%1; font-family: %2; font-size:%3px; }")
                              .arg(KDrawHelper::colorToCssRgba(color), font.family())
                              .arg(font.pixelSize()));
}
