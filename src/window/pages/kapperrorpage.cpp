/*
 * Stacks a picture, a message and a reload button in the middle of the page and takes their look
 * from the theme at paint time. paintEvent draws the background and the picture itself, then hands
 * text colour, font and style sheet on to the child widgets. A click on the button comes out as
 * the reload signal; the page itself loads nothing.
 */
#include "window/pages/kapperrorpage.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "window/pages/pagepainting.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

KAppErrorPage::KAppErrorPage(QWidget *parent)
    : QWidget(parent)
{
    KDrawHelper::setObjectThemeClassName(this, "KAppErrorPage");
    initUi();
}

void KAppErrorPage::initUi()
{
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(dp(100, 100));

    m_messageLabel = new QLabel(tr("Network connect failed, please refresh"), this);
    m_messageLabel->setFixedHeight(dp(22));

    m_reloadButton = new QPushButton(tr("reload"), this);
    // Measured once, with the font the theme gives at construction; paintEvent renews the style
    // sheet later, but not this size.
    m_reloadButton->setFixedSize(PagePainting::buttonSize(m_reloadButton->text(), getFontProperty()));
    connect(m_reloadButton, &QPushButton::clicked, this, &KAppErrorPage::onReload);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(dp(16));
    // This stretch and the one at the end share the spare height equally, which keeps the column
    // centred.
    column->addStretch();
    column->addWidget(m_pictureLabel, 0, Qt::AlignHCenter);
    column->addWidget(m_messageLabel, 0, Qt::AlignHCenter);
    column->addWidget(m_reloadButton, 0, Qt::AlignHCenter);
    column->addStretch();
}

void KAppErrorPage::onReload()
{
    emit reload();
}

// The children follow the theme from here, but only when it has changed: each change brings another paint event.
void KAppErrorPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), getBackgroundColor());
    // Children paint after their parent, so the picture shows only as long as the label above it
    // stays empty and has no background.
    KDrawHelper::drawIcon(&painter, m_pictureLabel->geometry(), KDrawHelper::loadIcon("placeholder_nointernet", this));

    PagePainting::setTextColor(m_messageLabel, getFontColor());
    if (const QFont font = getFontProperty(); m_messageLabel->font() != font)
        m_messageLabel->setFont(font);
    if (const QString styleSheet = getButtonStyleSheet(); m_reloadButton->styleSheet() != styleSheet)
        m_reloadButton->setStyleSheet(styleSheet);
}

QString KAppErrorPage::getThemeClass() const
{
    return KDrawHelper::surfaceThemeClass(this);
}

QColor KAppErrorPage::getBackgroundColor() const
{
    return KDrawHelper::getColorFromTheme(getThemeClass(), KDrawHelper::Prop_Background, QColor(245, 247, 249));
}

QColor KAppErrorPage::getFontColor() const
{
    return PagePainting::textColor(getThemeClass());
}

QFont KAppErrorPage::getFontProperty() const
{
    return KDrawHelper::getFontFromThemeWithDpi(getThemeClass(), KDrawHelper::Prop_Text, KDrawHelper::uiFont(14));
}

QString KAppErrorPage::getButtonStyleSheet() const
{
    const QString theme = getThemeClass();
    // The plain colours are read first because they are the fallbacks for the other states: a
    // theme that names only button-background keeps that colour under the mouse and when pressed.
    const QString background = getColorNameFromTheme(theme, "button-background", QColor(0x417FF9));
    const QString text = getColorNameFromTheme(theme, "button-text", Qt::white);
    // The two single arg() calls fill %1 and %2; the last call fills %3 to %8 in one go, in the
    // order background, hover, down, text, text hover, text down. That is why the plain text
    // colour is %6, and why a new placeholder must keep to this order.
    return QString("QPushButton{font-size:%1px;border-radius:%2px;font-family:'Microsoft YaHei';background-color:%3;"
                   "color:%6;}QPushButton:hover{background-color:%4;color:%7}"
                   "QPushButton:pressed{background-color:%5;color:%8}")
        .arg(getFontSizeFromTheme(theme, KDrawHelper::Prop_Text, QFont()))
        .arg(dp(KDrawHelper::getHintFromTheme(theme, KDrawHelper::Prop_BorderRadius, 2)))
        .arg(background, getColorNameFromTheme(theme, "button-background-hover", background),
             getColorNameFromTheme(theme, "button-background-down", background), text,
             getColorNameFromTheme(theme, "button-text-hover", text),
             getColorNameFromTheme(theme, "button-text-down", text));
}

QString KAppErrorPage::getColorNameFromTheme(const QString &themeClass, const QString &property, const QColor &fallback)
{
    // name() writes #rrggbb without alpha, so 0x417FF9 becomes #417ff9 and a translucent theme
    // colour comes out opaque.
    return KDrawHelper::getColorFromTheme(themeClass, property, fallback).name();
}

int KAppErrorPage::getFontSizeFromTheme(const QString &themeClass, const QString &property, const QFont &fallback)
{
    return KDrawHelper::getFontFromThemeWithDpi(themeClass, property, fallback).pixelSize();
}
