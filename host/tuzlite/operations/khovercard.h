#pragma once

#include "tuzlite/ui/kit/klitewidget.h"

#include <QTimer>

class KLiteButton;
class KLiteLabel;

/// A small pop-up with a title, a text and a button, which belongs to a title-bar widget: its parent and anchor.
/// It takes no focus, and stays for as long as the pointer is on it or on the anchor.
class KHoverCard : public KLiteWidget
{
    Q_OBJECT

public:
    enum class Placement { ByCaller, BelowAnchor };

    KHoverCard(QWidget *anchor, Placement placement);

    /// Also gives the card its size.
    void setContent(const QString &title, const QString &text, const QString &buttonText);

    // Callers invoke these two by name. The card follows the skin by itself, so it has no use for their flag.
    Q_INVOKABLE void delayShow(bool);
    Q_INVOKABLE void delayHide(bool);

signals:
    /// The button was clicked; the card is hidden by then.
    void activated();

private:
    void showNow();
    void hideUnlessHovered();

    const Placement m_placement;
    KLiteLabel *m_title;
    KLiteLabel *m_text;
    KLiteButton *m_button;
    QTimer m_showTimer;
    QTimer m_hideTimer;
};
