#include "window/titlebar/ktitlebar.h"

#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/knchittestevent.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "window/titlebar/kaiupgradevipbtn_tmx.h"
#include "window/titlebar/kappwindowtextlabel.h"
#include "window/titlebar/ktitlebarseparator.h"
#include "window/titlebar/kupgradevipbtn.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QPainter>

struct KTitlebar::ButtonInfo
{
    const char *spyName;
    const char *name;
    const char *icon;
    const char *themeClass;
};

const KTitlebar::ButtonInfo KTitlebar::s_closeButton{"KTitlebar_btnClose", "close", "window_stroke_close",
                                                     "KAppTitleBar_Close"};

namespace {

constexpr int Spacing = 4;
/// A title in a crowded bar still shows this many characters, then an ellipsis.
constexpr int ShortTitleLength = 3;

/// Makes a strip of the bar that never takes more width than its contents need.
QHBoxLayout *createArea(QWidget *titlebar, const QMargins &margins)
{
    auto *area = new QWidget(titlebar);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(margins);
    layout->setSpacing(dp(6));
    return layout;
}

QHBoxLayout *addButtonRow(QHBoxLayout *area)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(dp(Spacing));
    area->addStretch();
    area->addLayout(row);
    return row;
}

} // namespace

KTitlebar::KTitlebar(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
}

QString KTitlebar::getThemeClass() const
{
    return KDrawHelper::getObjectThemeClassName(this);
}

void KTitlebar::setThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

bool KTitlebar::initUi(const QVariantMap &)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(dp(10, 5, 6, 5));
    layout->addWidget(buildTitleArea());
    layout->addStretch();
    buildUpgradeButtons();
    layout->addWidget(m_aiUpgradeButton);
    layout->addWidget(m_upgradeButton);
    layout->addWidget(buildButtonArea());
    layout->addWidget(buildCollapseCloseArea());
    return false;
}

QWidget *KTitlebar::buildTitleArea()
{
    m_titleLayout = createArea(this, dp(9, 9, 9, 9));
    QWidget *area = m_titleLayout->parentWidget();
    // In a narrow window a long title gives way to the buttons.
    area->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    area->setMinimumWidth(1);

    m_iconLabel = new QLabel(area);
    m_iconLabel->setFixedSize(iconSize());
    m_iconLabel->setProperty("qtspyName", "KTitlebar_lblIcon");

    m_titleLabel = new KAppWindowTextLabel(area);
    m_titleLabel->setThemeClass("KAppTitleBar_Title" + themeClassNameForSurface(this));
    m_titleLabel->setProperty("qtspyName", "KTitlebar_lblTitle");

    for (QLabel *label : {m_iconLabel, static_cast<QLabel *>(m_titleLabel)}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // the window can be dragged by them
        m_titleLayout->addWidget(label);
    }
    return area;
}

void KTitlebar::buildUpgradeButtons()
{
    m_upgradeButton = new KUpgradeVipBtn(this);
    m_upgradeButton->setText(tr("Free Trial"));
    m_aiUpgradeButton = new KAiUpgradeVipBtn_tmx(tr("Upgrade Now"), this);
    connect(m_aiUpgradeButton, &KAiUpgradeVipBtn_tmx::AiUpgradeHover_tmx, this, &KTitlebar::AiUpgradeHover_tmx);

    for (QPushButton *button : std::initializer_list<QPushButton *>{m_upgradeButton, m_aiUpgradeButton}) {
        button->hide();
        // Otherwise the Enter key, anywhere in the app, would ask for an upgrade.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, &KTitlebar::UpgradeVip);
    }
}

QWidget *KTitlebar::buildButtonArea()
{
    m_buttonAreaLayout = createArea(this, dp(9, 5, 9, 9));
    QHBoxLayout *row = addButtonRow(m_buttonAreaLayout);

    m_menuButton = addWindowButton(row, {"KTitlebar_btnMenu", "assistmenu", "window_stroke_menu", "KAppTitleBar_Menu"},
                                   &KTitlebar::onMenuBtnClick);
    m_minimizeButton =
        addWindowButton(row, {"KTitlebar_btnMinize", "minimize", "window_stroke_min", "KAppTitleBar_Minimize"},
                        &KTitlebar::MinizeClicked);
    m_maximizeButton =
        addWindowButton(row, {"KTitlebar_btnMaxMin", "maximize", "window_stroke_max", "KAppTitleBar_Minimize"},
                        &KTitlebar::MaxizeClicked);
    addWindowButton(row, s_closeButton, &KTitlebar::CloseClicked);

    m_menuButton->hide();
    m_maximizeButton->hide();
    updateMaximizeIcon();
    return m_buttonAreaLayout->parentWidget();
}

QWidget *KTitlebar::buildCollapseCloseArea()
{
    QHBoxLayout *layout = createArea(this, {});
    addWindowButton(addButtonRow(layout), {nullptr, "OyxCollapseClose", s_closeButton.icon, s_closeButton.themeClass},
                    &KTitlebar::CloseClicked);
    layout->parentWidget()->hide();
    return layout->parentWidget();
}

KLiteButton *KTitlebar::createButton(QWidget *parent, const ButtonInfo &info, const QString &themeSuffix)
{
    auto *button = new KLiteButton(parent);
    if (info.spyName)
        button->setProperty("qtspyName", info.spyName);
    button->setProperty("coll_name", info.name);
    button->applyThemeClass(info.themeClass + themeSuffix);
    button->setIconSize(dp(16, 16));
    button->setFixedSize(dp(24, 24));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

KLiteButton *KTitlebar::addWindowButton(QHBoxLayout *row, const ButtonInfo &info, void (KTitlebar::*onClick)())
{
    KLiteButton *button = createButton(this, info, themeClassNameForSurface(this));
    button->setIcon(loadThemedIcon(info.icon, this));
    connect(button, &KLiteButton::clicked, this, &KTitlebar::onActionClicked);
    connect(button, &KLiteButton::clicked, this, onClick);
    row->addWidget(button);
    return button;
}

KLiteButton *KTitlebar::createCloseButton(QWidget *parent, const QString &themeSuffix, const QIcon &icon)
{
    KLiteButton *button = createButton(parent, s_closeButton, themeSuffix);
    button->setIcon(icon);
    return button;
}

QSize KTitlebar::iconSize()
{
    return dp(24, 24);
}

void KTitlebar::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    makeRoomForTitle();
}

void KTitlebar::setIcon(const QIcon &icon)
{
    m_iconLabel->setPixmap(icon.pixmap(iconSize()));
}

void KTitlebar::setMinimizeVisible(bool visible)
{
    m_minimizeButton->setVisible(visible);
}

void KTitlebar::setMaximizeVisible(bool visible)
{
    m_maximizeButton->setVisible(visible);
}

void KTitlebar::updateMaximizeIcon()
{
    const bool maximized = m_window && m_window->isMaximized();
    m_maximizeButton->setIcon(loadThemedIcon(maximized ? "window_stroke_restore" : "window_stroke_max", this));
}

void KTitlebar::addTitleWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_titleLayout->addSpacing(dp(Spacing));
    m_titleLayout->addWidget(widget);
}

void KTitlebar::insertActionWidget(QWidget *widget, bool withSeparator)
{
    constexpr int AfterStretch = 1;
    if (withSeparator) {
        auto *separator = new KTitlebarSeparator(this, 12);
        m_buttonAreaLayout->insertWidget(AfterStretch, separator, 0, Qt::AlignRight);
        // A widget that gives way takes its separator along.
        if (widget)
            widget->setProperty(SeparatorProperty, QVariant::fromValue<QObject *>(separator));
    }
    if (widget)
        m_buttonAreaLayout->insertWidget(AfterStretch, widget, 0, Qt::AlignRight);
    makeRoomForTitle();
}

int KTitlebar::titleWidthToKeep() const
{
    const QMargins margins = m_titleLayout->contentsMargins();
    int width = margins.left() + m_iconLabel->width() + margins.right();
    if (const QString title = m_titleLabel->text(); !title.isEmpty()) {
        const QFontMetrics metrics(m_titleLabel->font());
        const QString shortTitle =
            title.size() > ShortTitleLength ? title.left(ShortTitleLength) + QChar(0x2026) : title;
        width += m_titleLayout->spacing() + metrics.horizontalAdvance(shortTitle);
    }
    return width;
}

void KTitlebar::makeRoomForTitle()
{
    if (!m_buttonAreaLayout)
        return;
    // The title area may shrink to nothing, so that the window buttons always stay. Before it gets narrower than the
    // icon and a shortened title, the widgets that may give way are hidden, from the one farthest from the window
    // buttons: that is the one added last.
    for (const QPointer<QWidget> &widget : qAsConst(m_givenWay)) {
        if (widget)
            widget->show();
    }
    m_givenWay.clear();

    QWidgetList mayGiveWay;
    for (int i = 0; i < m_buttonAreaLayout->count(); ++i) {
        QWidget *widget = m_buttonAreaLayout->itemAt(i)->widget();
        if (widget && widget->isVisibleTo(this) && widget->property(GivesWayProperty).toBool())
            mayGiveWay.append(widget);
    }
    const int titleArea = m_titleLayout->parentWidget()->minimumWidth();
    const auto fits = [&] {
        m_buttonAreaLayout->activate(); // so that the bar's layout counts what was just hidden
        int needed = layout()->minimumSize().width() - titleArea + titleWidthToKeep();
        // Such a widget is shown whole or not at all.
        for (QWidget *widget : qAsConst(mayGiveWay))
            needed += widget->sizeHint().width() - QWidgetItem(widget).minimumSize().width();
        return needed <= width();
    };
    while (!mayGiveWay.isEmpty() && !fits()) {
        QWidget *widget = mayGiveWay.takeFirst();
        widget->hide();
        m_givenWay.append(widget);
        if (auto *separator = qobject_cast<QWidget *>(widget->property(SeparatorProperty).value<QObject *>())) {
            separator->hide();
            m_givenWay.append(separator);
        }
    }
}

void KTitlebar::onActionClicked()
{
    if (const QObject *button = sender())
        emit ActionClicked(button->property("coll_name").toString());
}

bool KTitlebar::event(QEvent *event)
{
    if (event->type() != KNcHitTestEvent::HitTest)
        return QWidget::event(event);
    static_cast<KNcHitTestEvent *>(event)->setResult(KNcHitTestEvent::Caption);
    update();
    return true;
}

void KTitlebar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_maximizeButton->isVisible())
        emit MaxizeClicked();
}

void KTitlebar::resizeEvent(QResizeEvent *event)
{
    makeRoomForTitle();
    QWidget::resizeEvent(event);
}

void KTitlebar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(),
                            KDrawHelper::getColorFromTheme(getThemeClass(), KDrawHelper::Prop_Background, Qt::white));
}
