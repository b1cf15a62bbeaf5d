/*
 * Keeps a label's palette and font in step with its theme class by reading the theme again on
 * polish, style and property changes. Once a caller's own font is noticed, only the palette still
 * follows the theme.
 */
#include "tuzlite/ui/kit/klitelabel.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QEvent>
#include <QScopedValueRollback>

KLiteLabel::KLiteLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

KLiteLabel::KLiteLabel(const QString &text, QWidget *parent)
    : KLiteLabel(parent)
{
    setText(text);
}

void KLiteLabel::applyThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

void KLiteLabel::setPixelSize(int size)
{
    QFont sized = font();
    sized.setPixelSize(size);
    setFont(sized);
}

bool KLiteLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // Stays true once set. A font counts as the caller's only when it arrives outside
        // updateFromTheme(), was set on this widget and differs from the last theme font.
        m_hasOwnFont = m_hasOwnFont || (!m_updating && testAttribute(Qt::WA_SetFont) && font() != m_themeFont);
        break;
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::DynamicPropertyChange:
        updateFromTheme();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void KLiteLabel::updateFromTheme()
{
    // A style sheet of the label's own says how it looks.
    if (m_updating || !styleSheet().isEmpty())
        return;
    // Setting the palette or font can send events that lead back here; the flag stops the
    // recursion and marks the font change as the theme's.
    const QScopedValueRollback guard(m_updating, true);
    KDrawHelper::setWidgetPaletteFromTheme(this);
    if (!m_hasOwnFont) {
        setFont(KDrawHelper::getFontFromThemeWithDpi(KDrawHelper::surfaceThemeClass(this), KDrawHelper::Prop_Text));
        m_themeFont = font();
    }
}
