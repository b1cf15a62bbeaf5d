#pragma once

#include <QEvent>
#include <QRect>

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

    /// The edge or corner of \a frame that the mouse is on or just outside of; Caption anywhere else.
    Result areaIn(const QRect &frame) const
    {
        constexpr Result Areas[3][3] = {
            {TopLeft, Top, TopRight}, {Left, Caption, Right}, {BottomLeft, Bottom, BottomRight}};
        return Areas[band(m_pos.y(), frame.top(), frame.bottom())][band(m_pos.x(), frame.left(), frame.right())];
    }

private:
    /// 0 on or just before \a first, 2 on or just after \a last, and 1 anywhere else.
    static int band(int value, int first, int last)
    {
        constexpr int Reach = 8;
        if (value >= first - Reach && value <= first)
            return 0;
        return value >= last && value <= last + Reach ? 2 : 1;
    }

    QPoint m_pos;
    Result m_result = Client;
};
