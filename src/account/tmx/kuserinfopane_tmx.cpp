#include "account/tmx/kuserinfopane_tmx.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "account/panel/kuserinfopanestyleoption.h"
#include "account/tmx/kuseravatar_tmx.h"
#include "account/tmx/kuserpaneseparator_tmx.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/product.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int HideDelayMs = 500;

void openSignedIn(const QString &url)
{
    KCoreApplication *application = KCoreApplication::instance();
    if (KCloudSvrProxy *cloud = application ? application->cloudSvrProxy() : nullptr)
        cloud->asyncCall("openRedirect", {url});
}

} // namespace

KUserInfoPane_tmx::KUserInfoPane_tmx(QWidget *parent, const QVariantMap &params)
    : KFrameWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_params(params)
{
    setSpyName(this, "KUserInfoPane");
    setContentsMargins(dp(4, 17, 4, 16));
    setMouseTracking(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &KUserInfoPane_tmx::onHideTimeout);
}

bool KUserInfoPane_tmx::offersSubscription()
{
    return vorn::cmvx::support("GuideToOutSidePayment");
}

// --- Geometry

QSize KUserInfoPane_tmx::sizeHint() const
{
    return m_shadow && m_contentSize.isValid() ? m_shadow->caculateSize(m_contentSize) : KFrameWidget::sizeHint();
}

QRect KUserInfoPane_tmx::frameRect() const
{
    return m_shadow ? m_shadow->caculateClientRect(rect()) : rect();
}

void KUserInfoPane_tmx::createShadow()
{
    m_shadow = new KLiteBoxShadow(this, 0, dp(3), dp(27), QColor(0, 0, 0, 58));
    KDrawHelper::setObjectThemeClassName(m_shadow, KDrawHelper::getObjectThemeClassName(this));
    m_shadow->initFrame(this);
}

void KUserInfoPane_tmx::showAt(const QPoint &where)
{
    updateUserName();
    if (!m_shadow)
        createShadow();

    // The avatar of a maximised window is closer to the screen's edge than the pane is wide.
    const int x = qMin(where.x(), screen()->geometry().right() + 1 - m_contentSize.width());
    const QMargins shadow = m_shadow->shadowMargins();
    move(x - shadow.left(), where.y() - shadow.top() + dp(4));
    show();
}

// --- Entries

void KUserInfoPane_tmx::showEvent(QShowEvent *event)
{
    if (m_entries.isEmpty()) {
        createItems(createHeader() + dp(10));
        updateUserName();
    }
    KFrameWidget::showEvent(event);
}

/// Returns the header's bottom.
int KUserInfoPane_tmx::createHeader()
{
    const QRect client = clientRect();
    const QRect avatarRect(client.topLeft() + QPoint(dp(16), 0), dp(40, 40));

    auto *avatar = new KUserAvatar_tmx(this);
    KDrawHelper::setObjectThemeClassName(avatar, "KUserInfoPane_Avatar");
    avatar->setSpacing(dp(4));
    avatar->setContentMargins(dp(4, 0, 4, 0));
    avatar->setBorderWidth(2);
    avatar->setBorderColor(QColor(54, 66, 90, 25));
    avatar->setRect(avatarRect);
    connect(avatar, &QAction::triggered, this, &KUserInfoPane_tmx::onOpenUserCenterPage);
    connect(avatar, &KUserAvatar_tmx::loginStateChanged, this, [this, avatar, avatarRect](int, int state) {
        if (state == KUserAvatar_tmx::SignedIn)
            avatar->setRect(avatarRect);
        updateUserName();
    });

    m_name = new KLabelAction(QString(), this);
    KDrawHelper::setObjectThemeClassName(m_name, "KUserInfoPane_UserName");
    m_name->setRect(
        {avatarRect.right() + dp(6), avatarRect.top() + dp(2), client.right() - avatarRect.right() - dp(6), dp(22)});

    m_entries << avatar << m_name;
    avatar->onLoginStatusChanged();
    return addSeparator(avatarRect.bottom() + dp(10)).bottom();
}

void KUserInfoPane_tmx::createItems(int top)
{
    QRect last = addItem("menu_stroke_usercenter", QObject::tr("User Center"), "usercenter", top,
                         &KUserInfoPane_tmx::onOpenUserCenterPage);
    if (offersSubscription()) {
        last = addItem("menu_stroke_privilege", QObject::tr("My Subscription"), "priviledges",
                       last.top() + last.height() + dp(2), &KUserInfoPane_tmx::onOpenMySub);
    }
    last = addSeparator(last.bottom() + dp(11));
    addItem("menu_stroke_logout", QObject::tr("Logout"), "logout", last.top() + dp(10), &KUserInfoPane_tmx::onLogout);
}

QRect KUserInfoPane_tmx::addItem(const char *icon, const QString &text, const char *reportName, int top,
                                 void (KUserInfoPane_tmx::*slot)())
{
    auto *item = new KFrameAction(loadThemedIcon(icon, this), text, this);
    KDrawHelper::setObjectThemeClassName(item, "KUserInfoPane_GeneralItem");
    item->setProperty(ReportNameProperty, reportName);
    item->setContentMargins(dp(16, 7, 16, 7));
    item->setSpacing(dp(8));
    item->setIconSize(dp(16, 16));
    item->setRect({clientRect().left(), top, clientRect().width(), dp(30)});
    connect(item, &QAction::triggered, this, slot);
    m_entries << item;
    return item->rect();
}

QRect KUserInfoPane_tmx::addSeparator(int top)
{
    auto *separator = new KUserPaneSeparator_tmx(this);
    KDrawHelper::setObjectThemeClassName(separator, KDrawHelper::getObjectThemeClassName(this) + "_Separator");
    separator->setRect({clientRect().left() + dp(16), top, clientRect().width() - dp(32), dp(1)});
    m_entries << separator;
    return separator->rect();
}

void KUserInfoPane_tmx::updateUserName()
{
    if (m_name) {
        const QFontMetrics metrics(KDrawHelper::getFontFromThemeWithDpi(KDrawHelper::surfaceThemeClass(m_name),
                                                                        KDrawHelper::Prop_Text, font()));
        m_name->setText(metrics.elidedText(fillAccountUserInfo().userName, Qt::ElideMiddle, m_name->size().width()));
    }
    update();
}

void KUserInfoPane_tmx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KUserInfoPaneStyleOption option;
    option.rect = frameRect();
    option.initFromTheme("KUserInfoPane" + themeClassNameForSurface(this), QColor(54, 66, 90, 51), Qt::white);
    option.drawFrame(&painter);
    for (KFrameAction *entry : qAsConst(m_entries))
        entry->paint(&painter);
}

// --- The mouse; as a pop-up, the pane gets its events wherever it is

KFrameAction *KUserInfoPane_tmx::entryAt(const QPoint &pos) const
{
    for (KFrameAction *entry : m_entries) {
        if (entry->rect().contains(pos))
            return entry;
    }
    return nullptr;
}

void KUserInfoPane_tmx::mouseMoveEvent(QMouseEvent *event)
{
    if (!isVisible())
        return;

    const KFrameAction *hovered = entryAt(event->pos());
    for (KFrameAction *entry : qAsConst(m_entries))
        entry->setState(QStyle::State_MouseOver, entry == hovered);
    setCursor(hovered ? hovered->cursor() : Qt::ArrowCursor);

    if (rect().contains(event->pos()))
        m_hideTimer.stop();
    else
        startHideDelay();
}

void KUserInfoPane_tmx::leaveEvent(QEvent *event)
{
    // A pop-up hears of the pointer outside it by its moves. One that has stepped aside for a window of ours that
    // opened over it (see KPopupGuard) no longer has the pointer, and hears only that it left.
    if (isVisible() && !rect().contains(mapFromGlobal(QCursor::pos())))
        startHideDelay();
    KFrameWidget::leaveEvent(event);
}

void KUserInfoPane_tmx::startHideDelay()
{
    if (!m_hideTimer.isActive()) {
        m_hideTimer.start(HideDelayMs);
        emit aboutAutoHide();
    }
}

void KUserInfoPane_tmx::mousePressEvent(QMouseEvent *event)
{
    if (!isVisible())
        return;
    setAttribute(Qt::WA_NoMouseReplay);
    if (KFrameAction *entry = entryAt(event->pos()))
        entry->setState(QStyle::State_Sunken);
}

void KUserInfoPane_tmx::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isVisible())
        return;

    KFrameAction *released = entryAt(event->pos());
    const bool clicked = released && released->state().testFlag(QStyle::State_Sunken);
    for (KFrameAction *entry : qAsConst(m_entries))
        entry->setState(QStyle::State_Sunken, false);

    if (clicked)
        released->trigger();
    else if (!frameRect().contains(event->pos()))
        onHideTimeout();
}

void KUserInfoPane_tmx::onHideTimeout()
{
    m_hideTimer.stop();
    hide();
}

// --- Commands

void KUserInfoPane_tmx::onOpenUserCenterPage()
{
    openSignedIn(vorn::cmvx::value("PersonalCenter", "url"));
}

void KUserInfoPane_tmx::onOpenMySub()
{
    openSignedIn(vorn::auth::getStringInfo("Product/ManageSubscription"));
}

void KUserInfoPane_tmx::onLogout()
{
    accountLogout(m_params.value("loginQrcode").toString(), m_params.value("loginFrom").toString());
}
