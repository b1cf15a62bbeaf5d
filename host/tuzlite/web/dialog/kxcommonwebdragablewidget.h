#pragma once

#include "tuzlite/web/dialog/kxcommonwebwidget.h"

namespace tuzlite {

/// A service page whose window the user moves by the top edge of the page.
class TUZLITE_EXPORT KxCommonWebDragableWidget : public KxCommonWebWidget
{
    Q_OBJECT

public:
    /// \a dragHeight is in design pixels; 0 turns dragging off.
    KxCommonWebDragableWidget(QWidget *parent, Qt::WindowFlags flags, int dragHeight);
    ~KxCommonWebDragableWidget() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_dragStrip;
};

} // namespace tuzlite
