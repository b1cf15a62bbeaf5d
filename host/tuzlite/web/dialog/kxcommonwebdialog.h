#pragma once

#include "tuzlite/web/dialog/kxcommonwebdragablewidget.h"

namespace tuzlite {

/// A service page in a dialog window of a fixed size, centred on its parent. Deletes itself when closed.
class TUZLITE_EXPORT KxCommonWebDialog : public KxCommonWebDragableWidget
{
    Q_OBJECT

public:
    /// Lengths are in design pixels. With \a closeButton the dialog has no system frame and draws a close button over
    /// the page; with \a draggable the top \a dragHeight of the page moves the window.
    KxCommonWebDialog(QWidget *parent, int width, int height, bool closeButton = true, bool draggable = true,
                      int dragHeight = 20);
    ~KxCommonWebDialog() override;

    /// Loads \a url and shows the window. Set the modality first.
    virtual void showWindow(const QString &url);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tuzlite
