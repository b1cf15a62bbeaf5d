#include "window/titlebar/kapptitlebar.h"

#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "window/titlebar/kaiupgradevipbtn_tmx.h"
#include "window/titlebar/ktitlebarseparator.h"
#include "window/titlebar/kupgradevipbtn.h"

void KAppTitlebar::setTitleWidget(const QString &text, const QString &toolTip, const QString &iconName,
                                  bool withSeparator)
{
    if (!m_subtitleButton)
        buildSubtitleButton(iconName, withSeparator);
    m_subtitle = text;
    m_subtitleButton->setToolTip(toolTip);
    elideSubtitle();
}

void KAppTitlebar::buildSubtitleButton(const QString &iconName, bool withSeparator)
{
    const QString name = "subtitle";
    m_subtitleButton = new KLiteButton(this);
    m_subtitleButton->setProperty("coll_name", name);
    m_subtitleButton->applyThemeClass("KAppTitleBar_TitleWidget" + themeClassNameForSurface(this));
    m_subtitleButton->setFont(font());
    m_subtitleButton->setCursor(Qt::PointingHandCursor);
    m_subtitleButton->setFocusPolicy(Qt::NoFocus);
    if (!iconName.isEmpty())
        m_subtitleButton->setIcon(iconName.startsWith(':') ? QIcon(iconName) : loadThemedIcon(iconName, this));
    connect(m_subtitleButton, &KLiteButton::pressed, this, [this, name] { emit CustomActionClicked(name); });

    if (withSeparator)
        addTitleWidget(new KTitlebarSeparator(this, 2));
    addTitleWidget(m_subtitleButton);
}

void KAppTitlebar::elideSubtitle()
{
    if (m_subtitleButton)
        m_subtitleButton->setText(m_subtitleButton->fontMetrics().elidedText(m_subtitle, Qt::ElideMiddle, width() / 3));
}

void KAppTitlebar::setIcon(const QIcon &icon)
{
    KTitlebar::setIcon(icon);
}

QString KAppTitlebar::title() const
{
    return m_subtitle;
}

void KAppTitlebar::addWidget(QWidget *widget)
{
    addTitleWidget(widget);
}

void KAppTitlebar::addWidgetEx(QWidget *widget, const QVariantMap &options)
{
    const QVariant withSeparator = options.value("withSeparator");
    insertActionWidget(widget, !withSeparator.isValid() || withSeparator.toBool());
}

int KAppTitlebar::height() const
{
    return QWidget::height();
}

void KAppTitlebar::setUpgradeText(const QString &text)
{
    m_upgradeButton->setText(text);
}

void KAppTitlebar::setUpgradeVisible(bool visible)
{
    if (m_upgradeEnabled)
        m_upgradeButton->setVisible(visible);
    if (!m_aiUpgradeEnabled)
        return;
    if (visible && !m_aiUpgradeButton->isVisible())
        emit ShowAiUpgrade_tmx();
    m_aiUpgradeButton->setVisible(visible);
}

void KAppTitlebar::resizeEvent(QResizeEvent *event)
{
    elideSubtitle();
    KTitlebar::resizeEvent(event);
}
