#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframedialog.h"

#include <QPointer>
#include <QStyleOption>
#include <QVariantMap>

class KAppTitlebar;
class KAppsClientPanel;
class KLiteBoxShadow;
class KLiteOuterShadow;
class KNcHitTestEvent;
class QVBoxLayout;

/// What KAppsWindow paints with where the theme is silent.
struct KAppsWindowStyleOption : QStyleOption
{
    int borderRadius = 0;
    QColor borderColor;
    QColor backgroundColor;
};

/// The frameless window that an app runs in: shadow, border, a title bar or a floating close button, and the client
/// panel. It knows nothing of the app; KAppMainWnd adds that.
class QUORVANE_EXPORT KAppsWindow : public KFrameDialog
{
    Q_OBJECT

public:
    // kappswindow.cpp
    explicit KAppsWindow(QWidget *parent = nullptr);
    ~KAppsWindow() override;

    /// Builds the frame and sizes the window from "renderweb", "can_resize", "withtitlebar" and "size". Afterwards
    /// the property "clientsize" holds the size of the area below the title bar.
    virtual void init(const QVariantMap &params);
    virtual QString getThemeClass() const;
    virtual void setThemeClass(const QString &name);
    /// Applies to the floating close button of a window without title bar.
    void setCloseButtonVisible(bool visible);

    // kappswindow_frame.cpp
    /// Null for a window that was resizable from the start, which has an outer shadow instead.
    virtual KLiteBoxShadow *shadow() const;
    /// Takes \a shadow over and deletes the one it replaces.
    void setShadow(KLiteBoxShadow *shadow, bool initFrame);

    // kappswindow_geometry.cpp
    void setResizable(bool resizable);

protected slots:
    // kappswindow.cpp
    virtual void onClose();
    virtual void onNotifyWndStateChange(Qt::WindowStates states);
    virtual void onMinized();
    virtual void onMaximed();

protected:
    // kappswindow_frame.cpp
    virtual void polish() {}
    virtual void initStyleOption(KAppsWindowStyleOption *option) const;
    void paintEvent(QPaintEvent *event) override;
    KLiteOuterShadow *outerShadow() const;
    /// The size of a window whose frame is \a size, which is larger by the box shadow.
    QSize sizeWithShadow(const QSize &size) const;

    // kappswindow.cpp
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    /// Null before init() and for a window without title bar.
    KAppTitlebar *appTitlebar() const;
    /// Null before init().
    KAppsClientPanel *clientPanel() const;

    // kappswindow_geometry.cpp
    static QSize availableScreenSize();
    void removeSizeLimit();
    /// Removes the maximum size until the window is restored: a window manager maximises no window that has one.
    void liftSizeLimit();
    /// Lets the client scroll when the size asked of init() did not fit the screen; otherwise does nothing.
    void wrapClientInScrollArea();
    /// Has that scroll area, if there is one, lay out a view that has just arrived.
    void nudgeScrollArea();

private:
    // kappswindow.cpp
    void initUi(bool withTitlebar);
    void buildTitlebar();
    void buildCloseButton();
    void placeCloseButton();
    int titlebarHeight() const;

    // kappswindow_frame.cpp
    void buildShadow();
    void updateLayoutMargins();
    void onWindowStateChanged();
    QRect frameRect() const;
    int borderWidth() const;

    // kappswindow_geometry.cpp
    bool hitTest(KNcHitTestEvent *event) const;
    void restoreSizeLimit();

    bool m_resizable = false;
    bool m_renderWeb = false;
    bool m_hasBorder = false;
    bool m_savedBorder = false;
    QVBoxLayout *m_layout = nullptr;
    QPointer<KAppTitlebar> m_titlebar;
    QPointer<KAppsClientPanel> m_clientPanel;
    QPointer<QWidget> m_closeButton;
    QPointer<QWidget> m_scrollArea;
    QPointer<KLiteBoxShadow> m_shadow;
    QPointer<KLiteBoxShadow> m_savedShadow; ///< the normal shadow, while the window is maximised
    mutable QString m_themeClass;           ///< a cache; empty when it must be looked up again
    QSize m_savedSizeLimit;
    QSize m_clampedWindowSize; ///< both are valid only when the requested size did not fit the screen
    QSize m_clampedClientSize;
};
