/*
 * Turns the entries of an app's metadata map into the icon, switches and widgets of a title bar.
 * The steps share nothing but the bar and the two maps set by the constructor, so none of them
 * depends on another having run. Buttons start in one helper that gives them their common size and
 * focus behaviour, and icons go through another that first resolves their name against the package
 * folder. The feedback and custom buttons are handed back unconnected, while title widgets and the
 * subtitle go straight to the bar.
 */
#include "window/titlebar/ktitlebarcontents.h"

#include "infrastructure/package/packagepath.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "window/frame/sizestring.h"
#include "window/roundicon.h"
#include "window/titlebar/captions.h"
#include "window/titlebar/kapptitlebar.h"

#include <QLabel>

// The bar is kept as a plain pointer and must outlive this object. Without a "titlebar" entry
// m_config is an empty map, in which the later lookups find nothing.
KTitlebarContents::KTitlebarContents(KAppTitlebar *bar, const QVariantMap &metaData)
    : m_bar(bar)
    , m_metaData(metaData)
    , m_config(metaData.value("titlebar").toMap())
{
}

void KTitlebarContents::applyIcon() const
{
    const QIcon icon = loadIcon(m_metaData.value("icon_title").toString());
    // Without the key icon_not_cut, toBool() gives false, so an icon is cut round unless the app
    // opts out.
    m_bar->setIcon(m_metaData.value("icon_not_cut").toBool() ? icon : makeRoundIcon(icon, KTitlebar::iconSize()));
}

void KTitlebarContents::applyButtonSwitches() const
{
    // A further switch needs only a row here, provided that its setter is a KTitlebar method
    // taking one bool.
    static constexpr std::pair<const char *, void (KTitlebar::*)(bool)> Switches[] = {
        {"minimize", &KTitlebar::setMinimizeVisible},
        {"maximize", &KTitlebar::setMaximizeVisible},
        {"upgradeVip", &KTitlebar::setUpgradeEnabled},
        {"aiUpgradeVipTmx", &KTitlebar::setAiUpgradeEnabled},
    };
    for (const auto &[key, setter] : Switches) {
        // A missing key leaves the bar's current setting alone, which differs from a key that is
        // present and false: that one switches the thing off.
        if (const QVariant value = m_metaData.value(key); value.isValid())
            (m_bar->*setter)(value.toBool());
    }
}

KLiteButton *KTitlebarContents::addFeedbackButton() const
{
    if (m_metaData.value("custom_feedback_id").toString().isEmpty())
        return nullptr;

    KLiteButton *button = createButton(QCoreApplication::translate("KAppMainWnd", "Feedback"));
    button->setProperty("coll_name", "feedbackButton");
    // Theme, icon, margins and spacing are set before the size is fixed below, because sizeHint()
    // can depend on them.
    button->applyThemeClass("KAppTitleBar_Feedback");
    button->setIcon(loadIcon("window_stroke_feedback"));
    button->setContentsMargins(dp(4, 4, 4, 4));
    button->setSpacing(dp(3));
    // The design width holds two Chinese characters; other languages need more.
    button->setFixedSize(qMax(dp(52), button->sizeHint().width()), dp(24));
    m_bar->addWidgetEx(button, {{"withSeparator", false}});
    return button;
}

QVector<KLiteButton *> KTitlebarContents::addCustomActionButtons() const
{
    const QVariant customer = m_config.value("actions").toMap().value("customer");
    // A single action may be given as a map instead of a list. It is wrapped, so both forms lead
    // to the same one button.
    const QVariantList entries = customer.type() == QVariant::Map ? QVariantList{customer} : customer.toList();

    QVector<KLiteButton *> buttons;
    for (const QVariant &entry : entries) {
        const QVariantMap action = entry.toMap();
        // An action without a name gets no button, so positions in the returned vector need not
        // match those in the metadata.
        if (action.value("name").toString().isEmpty())
            continue;
        buttons.append(createActionButton(action));
        m_bar->addWidgetEx(buttons.last(), {{"withSeparator", action.value("seperator").toBool()}});
    }
    return buttons;
}

KLiteButton *KTitlebarContents::createActionButton(const QVariantMap &action) const
{
    constexpr int WidestSpace = 100;

    KLiteButton *button = createButton(translatedCaption(action.value("text").toString()));
    const QString theme = action.value("theme").toString();
    // A theme named by the app replaces the general one entirely and is used as it stands, without
    // the suffix for the bar's surface.
    button->applyThemeClass(theme.isEmpty() ? "KAppTitleBar_GeneralBtn" + themeClassNameForSurface(m_bar) : theme);
    button->setProperty("coll_name", action.value("name").toString());
    button->setProperty("qtspyName", "KAppMainWnd_btnCustom");
    button->setCursor(Qt::PointingHandCursor);
    button->setAlignment(Qt::AlignLeft);
    button->setContentsMargins({});
    // The value is limited before it is scaled: 250 becomes dp(100) and -5 becomes dp(0). Without
    // the key the button keeps its own spacing.
    if (action.contains("space"))
        button->setSpacing(dp(qBound(0, action.value("space").toInt(), WidestSpace)));

    const QString iconName = action.value("icon").toString();
    const QString iconTheme = action.value("iconTheme").toString();
    // Only an icon given by name takes its colours from iconTheme. One given as a resource or
    // package path keeps its own, even when iconTheme is set.
    const bool bindColor = !iconTheme.isEmpty() && !iconName.startsWith(":/") && !iconName.startsWith('/');
    const QIcon icon = loadIcon(iconName);
    button->setIcon(bindColor ? KDrawHelper::bindIconStyleColor(icon, iconTheme) : icon);
    return button;
}

void KTitlebarContents::addTitleWidgets() const
{
    const QVariantMap widget = m_config.value("widget").toMap();
    if (widget.contains("icon")) {
        // The limit keeps the picture inside the bar: a size of 400 by 60, in a window 900 wide
        // with a bar 40 high, becomes 400 by 40.
        const QSize size = parseSizeString(widget.value("size").toString(), dp(20, 20))
                               .boundedTo({m_bar->window()->width(), m_bar->height()});
        auto *label = new QLabel(m_bar);
        label->setPixmap(loadIcon(widget.value("icon").toString()).pixmap(size));
        label->setFixedSize(size);
        m_bar->addWidget(label);
    }
    // The tag is a button that is not handed back, so the caller gets nothing to connect.
    if (widget.contains("titletag")) {
        const QVariantMap tag = widget.value("titletag").toMap();
        KLiteButton *button = createButton(translatedCaption(tag.value("text").toString()));
        button->applyThemeClass(tag.value("theme").toString());
        m_bar->addWidget(button);
    }
}

void KTitlebarContents::addSubtitle() const
{
    const QVariantMap subtitle = m_config.value("subwidget").toMap();
    // The presence of the key decides, so an empty text still reaches setTitleWidget().
    if (subtitle.contains("text")) {
        m_bar->setTitleWidget(subtitle.value("text").toString(), subtitle.value("tips").toString(), {},
                              subtitle.value("separate").toBool());
    }
}

KLiteButton *KTitlebarContents::createButton(const QString &text) const
{
    auto *button = new KLiteButton(m_bar);
    button->setText(text);
    button->setIconSize(dp(16, 16));
    // Without this a click on the button would take the keyboard focus away from the app's
    // content.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QIcon KTitlebarContents::loadIcon(const QString &nameOrPath) const
{
    return KDrawHelper::loadIcon(packageIconName(m_metaData.value("pluginDir").toString(), nameOrPath), m_bar);
}
