// Part of KTitlebar: its drop-down menu.

#include "window/titlebar/ktitlebar.h"

#include "infrastructure/package/packagepath.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/frame/kframemenu.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "vorn/config/cmvx.h"
#include "vorn/i18n.h"
#include "window/titlebar/captions.h"

#include <QPixmap>

#include <utility>

namespace {

// createItem() writes these two properties on each entry and onMenuItemClicked() reads them back,
// so a click can report its event and name without a lookup table.
constexpr char ItemTypeProperty[] = "__prop_menuitem_type__";
constexpr char ItemEventProperty[] = "menu_event";

// The tables below only mark the text for translation. addBuiltInItem() looks it up while the menu
// is filled, in the context KTitlebarPrivate, which must be the same in both places.
struct BuiltInItem
{
    const char *name;
    const char *icon;
    const char *text;
    const char *event;
    // Asked once, while the menu is being filled. An entry refused then is not added later, as the
    // metadata is gone by that time.
    bool (*isWanted)(const QVariantMap &metaData);
};

QString packageFile(const QVariantMap &metaData, const QString &path)
{
    return packageFilePath(metaData.value("pluginDir").toString(), path);
}

// The entry needs the flag, the type qrcode and a picture that can really be read, so an
// unreadable code hides the entry instead of opening onto nothing.
bool hasCustomerService(const QVariantMap &metaData)
{
    if (!metaData.value("hasCustomService").toBool() || metaData.value("customServiceType").toString() != "qrcode")
        return false;
    // A leading slash means a file under pluginDir. Anything else is taken as a Qt resource, so
    // qr/code.png is read from :/qr/code.png.
    const QString code = metaData.value("customServiceQRCode").toString();
    return !KPicture::read(code.startsWith('/') ? packageFile(metaData, code) : ":/" + code).isNull();
}

bool hasAbout(const QVariantMap &)
{
    // Where I18nVersion is supported, the entry also needs the interface language zh_CN; elsewhere
    // the language plays no part.
    return vorn::cmvx::support("TitleBarAboutMenuItem")
           && (!vorn::cmvx::support("I18nVersion") || vorn::i18n::uiLanguage() == "zh_CN");
}

// The order here is the order in the menu, where these follow the app's own entries.
const BuiltInItem Items[] = {
    {"declare", "menu_stroke_info", QT_TRANSLATE_NOOP("KTitlebarPrivate", "Declare"), AppEvent::DeclareClicked,
     [](const QVariantMap &metaData) { return metaData.value("hasUsedDeclaration").toBool(); }},
    {"customerservice", "menu_stroke_customerservice", QT_TRANSLATE_NOOP("KTitlebarPrivate", "Customer service"),
     AppEvent::CustomerServiceClicked, hasCustomerService},
    {"feedback", "menu_stroke_feedback", QT_TRANSLATE_NOOP("KTitlebarPrivate", "Feedback"), AppEvent::FeedBackClicked,
     [](const QVariantMap &) { return true; }},
    {"report", "menu_stroke_report", QT_TRANSLATE_NOOP("KTitlebarPrivate", "Report"), AppEvent::ReportClicked,
     [](const QVariantMap &metaData) { return metaData.value("hasReport").toBool(); }},
    {"shortcut", "menu_stroke_lnk", QT_TRANSLATE_NOOP("KTitlebarPrivate", "Create Lnk"), AppEvent::CreateLnkClicked,
     [](const QVariantMap &metaData) { return metaData.value("hasCreateShortcut").toBool(); }},
};

// Kept apart from Items because the separator goes before it and because it alone gets an
// additional text, the value of pluginversion.
const BuiltInItem AboutItem{"about", "menu_stroke_version", QT_TRANSLATE_NOOP("KTitlebarPrivate", "About"),
                            AppEvent::AboutClicked, hasAbout};

KFrameMenuAction *createItem(QMenu *menu, const QIcon &icon, const QString &text, const QString &name,
                             const char *event)
{
    auto *action = new KFrameMenuAction(icon, text, menu);
    action->setProperty(ItemTypeProperty, name);
    action->setProperty(ItemEventProperty, event);
    return action;
}

void addAppItems(QMenu *menu, const QVariantMap &metaData)
{
    // A missing or mistyped level on the way gives an empty map or list, so the loop simply does
    // not run.
    const QVariantList entries = metaData.value("titlebar").toMap().value("menus").toMap().value("customer").toList();
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        const QString name = entry.value("name").toString();
        // All of the app's entries share the event MenuClicked. Only the name tells them apart in
        // MenuItemClick, so an entry without one is left out.
        if (name.isEmpty())
            continue;
        const QString icon = packageIconName(metaData.value("pluginDir").toString(), entry.value("icon").toString());
        menu->addAction(createItem(menu, loadThemedIcon(icon, menu), translatedCaption(entry.value("text").toString()),
                                   name, AppEvent::MenuClicked));
    }
}

void addBuiltInItem(QMenu *menu, const BuiltInItem &item, const QVariantMap &metaData,
                    const QString &additionalText = {})
{
    if (!item.isWanted(metaData))
        return;
    KFrameMenuAction *action =
        createItem(menu, loadThemedIcon(item.icon, menu), QCoreApplication::translate("KTitlebarPrivate", item.text),
                   item.name, item.event);
    action->setProperty("coll_name", item.name);
    action->setProperty("qtspyName", QString("KTitlebar_%1").arg(item.name));
    action->setAdditionalText(additionalText);
    menu->addAction(action);
}

void addSeparator(QMenu *menu)
{
    auto *separator = new KFrameMenuAction(menu);
    separator->setProperty(ItemTypeProperty, "separator");
    separator->setSeparator(true);
    menu->addAction(separator);
}

} // namespace

void KTitlebar::initMenu(const QVariantMap &metaData)
{
    // Empty metadata is refused here because fillMenu() takes an empty m_menuMetaData to mean that
    // the entries are already made.
    if (m_menu || metaData.isEmpty() || metaData.value("nomenu").toBool())
        return;

    m_menu = new KFrameMenu(this);
    m_menu->applyThemeClass("KAppTitleBar_DropMenu" + themeClassNameForSurface(this));
    // Nothing needs the entries, their icons and texts before the menu opens, however it is opened.
    m_menuMetaData = metaData;
    connect(m_menu, &QMenu::aboutToShow, this, &KTitlebar::fillMenu);
    m_menuButton->show();
}

void KTitlebar::fillMenu()
{
    if (!m_menu || m_menuMetaData.isEmpty())
        return;
    // Taking the metadata out empties the member. When onMenuBtnClick() has filled the menu and
    // popup() then raises aboutToShow, the second call returns at the check above instead of
    // adding every entry twice.
    const QVariantMap metaData = std::exchange(m_menuMetaData, {});
    addAppItems(m_menu, metaData);
    for (const BuiltInItem &item : Items)
        addBuiltInItem(m_menu, item, metaData);
    if (vorn::cmvx::support("TitleBarSeparatorItem"))
        addSeparator(m_menu);
    addBuiltInItem(m_menu, AboutItem, metaData, metaData.value("pluginversion").toString());

    // The helpers above know only the menu, so the actions are connected here in one go. This must
    // happen once per action, or a click would emit MenuItemClick more than once.
    const QList<QAction *> actions = m_menu->actions();
    for (const QAction *action : actions)
        connect(action, &QAction::triggered, this, &KTitlebar::onMenuItemClicked);
}

void KTitlebar::onMenuBtnClick()
{
    if (!m_menu)
        return;
    // Its width places it, so its entries are made first.
    fillMenu();
    // The position is worked out in the bar's coordinates, since the next step compares it with
    // the bar's width, and becomes a screen position only for popup().
    QPoint anchor = m_menuButton->mapTo(this, m_menuButton->rect().bottomLeft());
    // The bar's width is the window's without its shadow.
    anchor.setX(qMin(anchor.x(), width() - m_menu->sizeHint().width()));
    // With the button at x 700, a bar 800 wide and a menu 160 wide, the anchor moves to min(700,
    // 640) = 640 and the menu ends at the bar's right edge.
    m_menu->popup(mapToGlobal(anchor));
}

void KTitlebar::onMenuItemClicked()
{
    // sender() is the action that was triggered. In a direct call it is null, the cast gives null
    // and nothing is emitted.
    if (const auto *item = qobject_cast<KFrameMenuAction *>(sender()))
        emit MenuItemClick(item->property(ItemEventProperty).toString(), item->property(ItemTypeProperty).toString());
}
