#pragma once

#include <QObject>
#include <QRegion>

#include <optional>

class QWidget;

/// Moves a view's window when the mouse is dragged from one of the view's areas. A click still reaches the view.
class KDragAreaFilter : public QObject
{
public:
    explicit KDragAreaFilter(QWidget *view);

    void addArea(const QRect &area);
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const m_view;
    QRegion m_areas;
    std::optional<QPoint> m_pressPosition;
};
