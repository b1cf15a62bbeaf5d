/*
 * Builds the window on first show and keeps its size fixed to its contents. setVisible() builds,
 * polishes, activates the layouts, fits and centres, in that order, before the dialog appears,
 * since each step relies on the one before. fitToContents() runs again when the shadow, the client
 * size or the layout changes. The contents margins hold the shadow, so the painted frame and the
 * layout share contentsRect().
 */
#include "tuzlite/ui/frame/kframewindow.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframeclientwidget.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/frame/knchittestfilter.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/placement.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

KFrameWindow::KFrameWindow(QWidget *parent)
    : KFrameDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setShadow(new KLiteBoxShadow(this, 0, dp(8), dp(25), KDrawHelper::paletteColor("shadow", this)));
}

QString KFrameWindow::getThemeClass() const
{
    return KDrawHelper::findObjectThemeClassName(this);
}

void KFrameWindow::setThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

void KFrameWindow::setHasBorder(bool hasBorder)
{
    m_hasBorder = hasBorder;
    // There is no layout before initUi(), which applies these margins itself.
    if (QLayout *box = layout())
        box->setContentsMargins(borderMargins());
    update();
}

QMargins KFrameWindow::borderMargins() const
{
    // The frame draws its border first, so contents that paint their own background would hide it.
    return m_hasBorder ? QMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth) : QMargins();
}

void KFrameWindow::setShadow(KLiteBoxShadow *shadow)
{
    // Passing the current shadow again must stop here, or it would be deleted and then used.
    if (!shadow || shadow == m_shadow)
        return;
    delete m_shadow;
    m_shadow = shadow;
    shadow->setParent(this);
    shadow->initFrame(this);
    setContentsMargins(shadow->shadowMargins());
    fitToContents();
}

void KFrameWindow::setClientSize(const QSize &size)
{
    m_clientSize = size;
    fitToContents();
}

void KFrameWindow::setVisible(bool visible)
{
    if (visible) {
        initUi();
        // Polishing may change fonts, and with them the size hints read below.
        ensurePolished();
        // The layouts of hidden widgets rest, so their hints are out of date. Innermost first.
        const auto layouts = findChildren<QLayout *>();
        std::for_each(layouts.rbegin(), layouts.rend(), std::mem_fn(&QLayout::activate));
        fitToContents();
        // QDialog's own placement allows for a frame that this window does not have.
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        // Only a window going from hidden to shown is centred, and not one that has already been
        // positioned.
        if (owner && owner->isVisible() && !isVisible() && !testAttribute(Qt::WA_Moved))
            keepCentredOn(this, owner);
    }
    KFrameDialog::setVisible(visible);
}

void KFrameWindow::onClose()
{
    close();
}

void KFrameWindow::initUi()
{
    // The flag is set before the hooks run, so a hook that calls initUi() does not build twice.
    if (std::exchange(m_built, true))
        return;
    beforeInitUi();
    m_titleBar = createTitleBar();
    m_clientWidget = createClientWidget();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(borderMargins());
    layout->setSpacing(0);
    // Leaves the size limits to fitToContents(); by default the layout would impose a minimum of
    // its own.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_clientWidget, 1);
    new KNcHitTestFilter(this);
    // Were a button to start with the focus, Space would answer for a user who was still typing elsewhere.
    if (!focusWidget())
        m_clientWidget->setFocus();
}

KFrameTitleBar *KFrameWindow::createTitleBar()
{
    return new KFrameTitleBar(this);
}

KFrameClientWidget *KFrameWindow::createClientWidget()
{
    return new KFrameClientWidget(this);
}

bool KFrameWindow::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        fitToContents();
    return KFrameDialog::event(event);
}

void KFrameWindow::setDefaultButton(QAbstractButton *button)
{
    m_defaultButton = button;
}

void KFrameWindow::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which must not count. With Ctrl or Shift the key
    // goes to QDialog.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (isEnter && plain && m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled())
        m_defaultButton->click();
    else
        KFrameDialog::keyPressEvent(event);
}

void KFrameWindow::paintEvent(QPaintEvent *)
{
    const QString themeClass = KDrawHelper::knownThemeClass(this, getThemeClass(), "KFrameWindow");
    const QString plainClass = KDrawHelper::surfaceThemeClass(this, "KFrameWindow");
    // A colour that the window's own class lacks comes from the surface's class; the radius is
    // read from the latter alone.
    const auto color = [&](const char *property) {
        return KDrawHelper::getColorFromTheme(themeClass, property,
                                              KDrawHelper::getColorFromTheme(plainClass, property));
    };
    const QColor background = color(KDrawHelper::Prop_Background);
    const int radius = KDrawHelper::getHintFromTheme(plainClass, KDrawHelper::Prop_BorderRadius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_hasBorder ? color(KDrawHelper::Prop_Border) : background);
    painter.setBrush(background);
    painter.drawPath(KDrawHelper::getBoundPath(contentsRect(), dp(radius)));
}

// The width is settled first, because the height of wrapping contents depends on it. A client size
// of 400 by 0 takes the layout's height for 400; 400 by 300 with a minimum height of 340 becomes
// 400 by 340.
void KFrameWindow::fitToContents()
{
    QSize size = m_clientSize;
    if (const QLayout *box = layout()) {
        if (size.width() <= 0)
            size.setWidth(box->sizeHint().width());
        const bool wraps = box->hasHeightForWidth();
        if (size.height() <= 0)
            size.setHeight(wraps ? box->heightForWidth(size.width()) : box->sizeHint().height());
        else
            size.setHeight(
                qMax(size.height(), wraps ? box->minimumHeightForWidth(size.width()) : box->minimumSize().height()));
    }
    // Before the layout exists a side may still be unset, and the window is left as it is. Fixing
    // the size also makes KNcHitTestFilter offer no resize edges.
    if (!size.isEmpty())
        setFixedSize(size.grownBy(contentsMargins()));
}
