#include "tuzlite/ui/frame/kframemenu.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kpopupguard.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QActionEvent>
#include <QApplication>
#include <QHoverEvent>
#include <QPainter>

namespace {

constexpr int MinimumWidth = 176;
constexpr int TextInset = 10;
/// Icon, gaps and padding of an item that has both texts.
constexpr int ItemChrome = 76;

} // namespace

KFrameMenu::KFrameMenu(QWidget *parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, KDrawHelper::hasCompositor());
    setMinimumWidth(dp(MinimumWidth));
    KPopupGuard::install(this);
}

void KFrameMenu::applyThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

void KFrameMenu::actionEvent(QActionEvent *event)
{
    // Measuring loads the menu's font, which a menu built at start and never opened does not need: until it is
    // polished, the items are measured all at once when it is.
    if (event->type() == QEvent::ActionAdded && testAttribute(Qt::WA_WState_Polished))
        makeRoomFor(event->action());
    QMenu::actionEvent(event);
}

bool KFrameMenu::event(QEvent *event)
{
    const bool handled = QMenu::event(event);
    if (event->type() == QEvent::Polish) {
        const QList<QAction *> items = actions();
        for (QAction *action : items)
            makeRoomFor(action);
    }
    return handled;
}

void KFrameMenu::makeRoomFor(const QAction *action)
{
    const auto *item = qobject_cast<const KFrameMenuAction *>(action);
    if (!item || item->additionalText().isEmpty())
        return;
    const int textWidth = fontMetrics().horizontalAdvance(item->text() + item->additionalText());
    setMinimumWidth(qMax(minimumWidth(), textWidth + dp(ItemChrome)));
}

void KFrameMenu::showEvent(QShowEvent *event)
{
    m_opener = QApplication::widgetAt(QCursor::pos());
    QMenu::showEvent(event);
}

void KFrameMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    // While the menu holds the pointer, the widget that opened it hears no leave, and would stay highlighted until the
    // pointer passed over it again.
    QWidget *opener = m_opener;
    m_opener = nullptr;
    if (!opener || opener->rect().contains(opener->mapFromGlobal(QCursor::pos())))
        return;
    opener->setAttribute(Qt::WA_UnderMouse, false);
    if (opener->testAttribute(Qt::WA_Hover)) {
        QHoverEvent leave(QEvent::HoverLeave, {-1, -1}, opener->mapFromGlobal(QCursor::pos()));
        QCoreApplication::sendEvent(opener, &leave);
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(opener, &leave);
    opener->update();
}

void KFrameMenu::paintEvent(QPaintEvent *event)
{
    QMenu::paintEvent(event);

    const QString themeClass =
        KDrawHelper::knownThemeClass(this, KDrawHelper::findObjectThemeClassName(this), "KFrameMenu");
    QPainter painter(this);
    painter.setPen(KDrawHelper::getColorFromTheme(themeClass, "text-additional", palette().color(QPalette::Text)));
    painter.setFont(KDrawHelper::getFontFromThemeWithDpi(themeClass, "text-additional", font()));
    for (QAction *action : actions()) {
        if (const auto *item = qobject_cast<KFrameMenuAction *>(action)) {
            painter.drawText(actionGeometry(action) - dp(0, 0, TextInset, 0), Qt::AlignRight | Qt::AlignVCenter,
                             item->additionalText());
        }
    }
}

KFrameMenuAction::KFrameMenuAction(QObject *parent)
    : QAction(parent)
{
}

KFrameMenuAction::KFrameMenuAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{
}
