/*
 * Opens a service page in a fixed-size window that frees itself on closing. The constructor fixes
 * the size and, for a frameless dialog, adds a border and a close button to what the base classes
 * built. showWindow() then places the window, starts the load and shows it. Escape and the close
 * button both end in close().
 */
#include "tuzlite/web/dialog/kxcommonwebdialog.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/placement.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tuzlite {

namespace {

constexpr int CloseButtonSize = 28;
constexpr int CloseButtonMargin = 8;

Qt::WindowFlags dialogFlags(bool frameless)
{
    return frameless ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Dialog;
}

} // namespace

KxCommonWebDialog::KxCommonWebDialog(QWidget *parent, int width, int height, bool closeButton, bool draggable,
                                     int dragHeight)
    : KxCommonWebDragableWidget(parent, dialogFlags(closeButton), draggable ? dragHeight : 0)
{
    // Make the dialog with new, and hold no plain pointer to it past its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(dp(width, height));
    if (!closeButton)
        return;

    // The page's layout stays inside these margins, which leaves the outermost pixel to the border
    // of paintEvent().
    setContentsMargins(1, 1, 1, 1);
    auto *button = new KLiteButton(this);
    button->setIcon(KDrawHelper::loadIcon("dialogbox_close", button));
    button->setAccessibleName(tr("Close"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(dp(CloseButtonSize, CloseButtonSize));
    // Needs the size fixed above: at scale 1, a width of 600 gives x = 600 - 28 - 8 = 564. Made
    // after the drag strip, the button lies above it and gets its own clicks.
    button->move(this->width() - button->width() - dp(CloseButtonMargin), dp(CloseButtonMargin));
    connect(button, &KLiteButton::clicked, this, &QWidget::close);
}

KxCommonWebDialog::~KxCommonWebDialog() = default;

void KxCommonWebDialog::showWindow(const QString &url)
{
    if (parentWidget())
        keepCentredOn(this, parentWidget()->window());
    else
        move(screen()->availableGeometry().center() - rect().center());
    loadUrl(QUrl(url));
    show();
    activateWindow();
}

void KxCommonWebDialog::keyPressEvent(QKeyEvent *event)
{
    // Not a shortcut, which would take the key before the page: the page passes on only the Escapes that it does
    // not use itself, so that one which closes its own dialog leaves this one open.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        KxCommonWebDragableWidget::keyPressEvent(event);
}

void KxCommonWebDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), KDrawHelper::paletteColor("border", this));
    painter.fillRect(contentsRect(), KDrawHelper::paletteColor("surface", this));
}

} // namespace tuzlite
