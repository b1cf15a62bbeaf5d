/*
 * Builds the start page from two card views, one for pinned apps and one for installed apps, and
 * keeps them current. refresh() is the one place that fills the views and decides which headings
 * and hints are visible; it runs on show, on window activation and after an unpin. Both views'
 * activations leave through one signal, whose second argument tells which list the app was opened
 * from.
 */
#include "launcher/shell/homepage.h"

#include "launcher/shell/appcardview.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/apps/quickaccess.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframemenu.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "vorn/dirs.h"
#include "vorn/packages/apprecord.h"
#include "vorn/packages/packagepool.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>

#include <utility>

namespace {

// The left margin equals that of the cards, so the text lines up with their edges. Aligning it to
// the bottom puts the extra height above it.
KLiteLabel *makeLabel(const QString &text, const QString &themeClass, int spaceAbove, QWidget *parent)
{
    auto *label = new KLiteLabel(text, parent);
    label->applyThemeClass(themeClass);
    // The space above is room in the label rather than a margin: a frame drops its contents margins whenever they do
    // not fit its size of the moment, and at a large scale they can exceed a label's default height.
    label->setContentsMargins(dp(AppCardView::CardMargin, 0, 0, 4));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setMinimumHeight(label->sizeHint().height() + dp(spaceAbove));
    return label;
}

/// Packages without a record only serve others, as dependencies.
QStringList appsAmong(const QMap<QString, QString> &packages)
{
    // QMap iterates in key order, so the ids come out sorted.
    QStringList ids;
    for (auto it = packages.cbegin(); it != packages.cend(); ++it) {
        if (vorn::AppRecord::hasRecord(it.value()))
            ids << it.key();
    }
    return ids;
}

} // namespace

HomePage::HomePage(QWidget *parent)
    : QWidget(parent)
    , m_pinsHeading(makeLabel(tr("Quick access"), "HostHeading", 20, this))
    , m_pins(new AppCardView(AppCardView::Small, this))
    , m_apps(new AppCardView(AppCardView::Large, this))
    , m_emptyHint(makeLabel(tr("No apps are installed yet. To install one, copy its package folder into\n%1")
                                .arg(vorn::dirs::addonPool()),
                            "KLiteLabel_Secondary", 8, this))
{
    setWindowTitle(tr("Home"));
    setWindowIcon(KDrawHelper::loadIcon("host_home"));
    m_pins->setObjectName("quickAccess");
    m_pins->setContextMenuPolicy(Qt::CustomContextMenu);
    m_apps->setObjectName("installedApps");
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(34, 28, 16, 0));
    layout->setSpacing(0);
    layout->addWidget(makeLabel("Quorvane", "HostTitle", 0, this));
    layout->addWidget(makeLabel(tr("Choose an app to open it."), "KLiteLabel_Secondary", 0, this));
    layout->addWidget(m_pinsHeading);
    layout->addWidget(m_pins);
    layout->addWidget(makeLabel(tr("Installed apps"), "HostHeading", 20, this));
    layout->addWidget(m_emptyHint);
    // The only item with a stretch: it takes the height that is left, while the pins are fixed to
    // the height of their rows.
    layout->addWidget(m_apps, 1);

    connect(m_pins, &AppCardView::appActivated, this,
            [this](auto &id) { emit appActivated(id, "home_rightcomponent"); });
    connect(m_apps, &AppCardView::appActivated, this, [this](auto &id) { emit appActivated(id, "home_appcenter"); });
    connect(m_pins, &QWidget::customContextMenuRequested, this, &HomePage::showPinMenu);
}

bool HomePage::event(QEvent *event)
{
    // Activation covers packages that were copied in while another window was in front. The lists
    // are updated before the base class handles the event.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        refresh();
    return QWidget::event(event);
}

void HomePage::refresh()
{
    // Keeps the earlier map for comparison. On the first refresh it is empty, so the plugin
    // manager is not reloaded just because the page appears.
    const QMap<QString, QString> previous = std::exchange(m_packages, vorn::packagepool::all());
    if (!previous.isEmpty() && previous != m_packages)
        KPluginManager::getInstance()->reload();

    const QStringList apps = appsAmong(m_packages);
    m_apps->setApps(apps);
    m_emptyHint->setVisible(apps.isEmpty());

    // Pins are not matched against the installed packages. If the package of one cannot be read,
    // its card shows the id and the error.
    const QStringList pins = QuickAccess::pinnedApps();
    m_pins->setApps(pins);
    m_pins->setVisible(!pins.isEmpty());
    m_pinsHeading->setVisible(!pins.isEmpty());
}

void HomePage::showPinMenu(const QPoint &position)
{
    // The id is copied into the action, because a refresh may change the rows while the menu is
    // open.
    const QString appId = m_pins->appAt(position);
    if (appId.isEmpty())
        return;
    auto *menu = new KFrameMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Remove from quick access"), this, [this, appId] {
        QuickAccess::unpin(appId);
        // Without this the removed card would stay until the page is next shown or activated.
        refresh();
    });
    // A scroll area reports this position in its viewport's coordinates, so appAt() takes it as it
    // is and the viewport maps it to the screen.
    menu->popup(m_pins->viewport()->mapToGlobal(position));
}
