#include "tuzlite/web/dialog/kxcommonwebdialog.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/placement.h"

#include <QPainter>
#include <QScreen>
#include <QShortcut>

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
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(dp(width, height));
    // A key press would stay with the page once that has the focus.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    if (!closeButton)
        return;

    setContentsMargins(1, 1, 1, 1);
    auto *button = new KLiteButton(this);
    button->setIcon(KDrawHelper::loadIcon("dialogbox_close", button));
    button->setAccessibleName(tr("Close"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(dp(CloseButtonSize, CloseButtonSize));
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

void KxCommonWebDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), KDrawHelper::paletteColor("border", this));
    painter.fillRect(contentsRect(), KDrawHelper::paletteColor("surface", this));
}

} // namespace tuzlite
