/*
 * Paints a picture and its text into a box inside a shadow, and puts the box away in one of two
 * ways. A popup, which has to be a window, hides on Escape or when the mouse is released outside
 * the box; otherwise Escape closes it, as the optional close button does in both modes. Painting,
 * hit testing and the button's place all start from boxRect(), the widget without its shadow. Box
 * size, popup mode and close button must be set up before the first show, because setVisible()
 * uses them just once.
 */
#include "actions/dialogs/kappqrcodebox.h"

#include "actions/dialogs/dialogparts.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/placement.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

KAppQRCodeBox::KAppQRCodeBox(QWidget *parent, const QPixmap &image, const QString &text, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_shadow(new KLiteBoxShadow(this, 0, dp(3), dp(27), QColor(0, 0, 0, 58)))
    , m_image(image)
    , m_text(text)
    , m_textSpacing(dp(10))
{
    setAttribute(Qt::WA_WindowPropagation);
    KDrawHelper::setObjectThemeClassName(m_shadow, KDrawHelper::getObjectThemeClassName(this));
    m_shadow->initFrame(this);
    setFont(KDrawHelper::uiFont(12));
}

void KAppQRCodeBox::createCloseButton()
{
    if (m_closeButton)
        return;
    m_closeButton = new KLiteButton(this);
    m_closeButton->setProperty("qtspyName", "Close");
    m_closeButton->setIcon(KDrawHelper::loadIcon("dialogbox_close", this));
    m_closeButton->setIconSize(dp(16, 16));
    m_closeButton->setFixedSize(dp(24, 24));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    connect(m_closeButton, &KLiteButton::clicked, this, &KAppQRCodeBox::onClose);
}

QSize KAppQRCodeBox::sizeHint() const
{
    // A default QSize is invalid, which here means that setBoxSize() was not called.
    return m_shadow->caculateSize(m_boxSize.isValid() ? m_boxSize : dp(212, 246));
}

void KAppQRCodeBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    const QString themeClass = KDrawHelper::surfaceThemeClass(this);
    const QRect box = boxRect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, Qt::white));
    painter.setPen(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, QColor(54, 66, 90, 51)));
    painter.drawPath(KDrawHelper::getBoundPath(box, dp(4)));

    // The pixmap counts device pixels, the painter logical ones: 360 pixels at a ratio of 2 cover
    // 180.
    const QRect picture((box - contentsMargins()).topLeft(), m_image.size() / m_image.devicePixelRatioF());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A code with a transparent ground could not be scanned from the dark skin.
    painter.fillRect(picture, Qt::white);
    painter.drawPixmap(picture, m_image);

    painter.setPen(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Text, DialogTextColor));
    painter.setFont(KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text, font()));
    const QRect textRect(box.left(), picture.bottom() + m_textSpacing, box.width(), 2 * painter.fontMetrics().height());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

// Not in showEvent(): by then the native window exists, and Qt loses track of one that is moved before it is mapped.
void KAppQRCodeBox::setVisible(bool visible)
{
    // The && stops before the exchange when the widget is being hidden, so an early hide does not
    // use up the one initialisation.
    if (visible && !std::exchange(m_initialised, true)) {
        resize(sizeHint());
        connect(&m_hideTimer, &QTimer::timeout, this, &KAppQRCodeBox::onHideTimeout);
        setMouseTracking(true);
        // Needs the resize() above, since boxRect() follows from rect(). At a scale of 1 the
        // button starts 20 + 16 = 36 left of the right edge; being 24 wide, it leaves 12 free.
        if (m_closeButton)
            m_closeButton->move(boxRect().topRight() + QPoint(-dp(20) - m_closeButton->iconSize().width(), dp(10)));
        if (!actsAsPopup())
            keepCentredOn(this, parentWidget());
        setProperty("qtspyName", "KAppQRCodeBox");
    }
    QWidget::setVisible(visible);
}

void KAppQRCodeBox::hideEvent(QHideEvent *event)
{
    emit aboutToHide();
    QWidget::hideEvent(event);
}

void KAppQRCodeBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // A hidden popup stays alive for another show, while close() also deletes a box that has
        // WA_DeleteOnClose.
        actsAsPopup() ? onHideTimeout() : onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KAppQRCodeBox::mousePressEvent(QMouseEvent *event)
{
    // Otherwise Qt may replay the press that dismisses a popup to the widget below it.
    if (actsAsPopup())
        setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

void KAppQRCodeBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The shadow counts as outside.
    if (actsAsPopup() && !boxRect().contains(event->pos()))
        onHideTimeout();
    QWidget::mouseReleaseEvent(event);
}

void KAppQRCodeBox::mouseMoveEvent(QMouseEvent *event)
{
    if (actsAsPopup())
        m_hideTimer.stop();
    QWidget::mouseMoveEvent(event);
}

void KAppQRCodeBox::onHideTimeout()
{
    constexpr QPoint OffScreen(-1000, -1000);
    m_hideTimer.stop();
    // Nothing moves the box back: setVisible() does not place a popup, so whoever shows it again
    // has to position it first.
    move(OffScreen);
    hide();
}

void KAppQRCodeBox::onClose()
{
    close();
}

QRect KAppQRCodeBox::boxRect() const
{
    return m_shadow->caculateClientRect(rect());
}
