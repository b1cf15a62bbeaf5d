#pragma once

#include "tuzlite/ui/frame/kframedialog.h"
#include "tuzlite/ui/ithemeobject.h"

#include <QPointer>

class KFrameClientWidget;
class QAbstractButton;
class KFrameTitleBar;
class KLiteBoxShadow;

/// A frameless dialog with a title bar, a close button and a client area.
///
/// It is built just before it is first shown: beforeInitUi(), createTitleBar(), then createClientWidget(). It opens
/// with the focus on no control, so that a key meant for the window below answers nothing here. Enter presses the
/// default button, Escape rejects.
class TUZLITE_EXPORT KFrameWindow : public KFrameDialog, public IThemeObject
{
    Q_OBJECT

public:
    explicit KFrameWindow(QWidget *parent = nullptr);

    QString getThemeClass() const override;
    void setThemeClass(const QString &themeClass) override;

    /// A window with a border, as by default, keeps its title bar and client area inside it.
    void setHasBorder(bool hasBorder);
    /// Takes over \a shadow in place of the previous one.
    void setShadow(KLiteBoxShadow *shadow);
    /// The size inside the shadow, title bar included; a side of 0 follows the contents. The window grows taller
    /// rather than clip them.
    void setClientSize(const QSize &size);
    QSize clientSize() const { return m_clientSize; }

    /// Null until the window is built.
    KFrameTitleBar *titleBar() const { return m_titleBar; }
    KFrameClientWidget *clientWidget() const { return m_clientWidget; }

    /// The button that Enter presses wherever the focus is, unless a control there takes Enter itself; none by
    /// default. A hidden or disabled default answers nothing.
    void setDefaultButton(QAbstractButton *button);
    QAbstractButton *defaultButton() const { return m_defaultButton; }

    void setVisible(bool visible) override;

public slots:
    /// What the close button does: closes the window.
    virtual void onClose();

protected:
    /// Builds the window now, unless it is built.
    void initUi();
    virtual void beforeInitUi() {}
    virtual KFrameTitleBar *createTitleBar();
    virtual KFrameClientWidget *createClientWidget();

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// The border is a hairline, drawn inside the window's contents rectangle.
    static constexpr int BorderWidth = 1;

    QMargins borderMargins() const;
    void fitToContents();

    bool m_built = false;
    bool m_hasBorder = true;
    QSize m_clientSize;
    QPointer<KLiteBoxShadow> m_shadow;
    QPointer<QAbstractButton> m_defaultButton;
    KFrameTitleBar *m_titleBar = nullptr;
    KFrameClientWidget *m_clientWidget = nullptr;
};
