#pragma once

#include <QEvent>
#include <QPoint>

/// Asks a widget of a frameless window which area of the frame lies under the mouse. Sent by KNcHitTestFilter.
class KNcHitTestEvent : public QEvent
{
public:
    static constexpr QEvent::Type HitTest = QEvent::Type(0x8064);

    enum Result {
        Client = 1, ///< no answer: the parent is asked next
        Caption = 2,
        Left = 10,
        Right = 11,
        Top = 12,
        TopLeft = 13,
        TopRight = 14,
        Bottom = 15,
        BottomLeft = 16,
        BottomRight = 17,
    };

    explicit KNcHitTestEvent(const QPoint &pos)
        : QEvent(HitTest)
        , m_pos(pos)
    {
    }

    /// The mouse position in the receiver's coordinates.
    QPoint pos() const { return m_pos; }
    Result result() const { return m_result; }
    void setResult(Result result) { m_result = result; }

private:
    QPoint m_pos;
    Result m_result = Client;
};
