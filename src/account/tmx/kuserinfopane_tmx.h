#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframewidget.h"

#include <QTimer>
#include <QVariantMap>

class KFrameAction;
class KLabelAction;
class KLiteBoxShadow;

/// The tmx edition's pop-up under the avatar, a child of the account area. Its entries are actions that the pane paints
/// and triggers itself; they are built when it is first shown. It hides half a second after the pointer has left it.
class QUORVANE_AUTOTEST_EXPORT KUserInfoPane_tmx : public KFrameWidget
{
    Q_OBJECT

public:
    /// The logout passes on "loginQrcode" and "loginFrom" of \a params.
    KUserInfoPane_tmx(QWidget *parent, const QVariantMap &params);

    /// Whether the pane has the entry "My Subscription", and so needs more room.
    static bool offersSubscription();

    void setContentSize(const QSize &size) { m_contentSize = size; }
    /// Shows the pane under the global point \a where.
    void showAt(const QPoint &where);

    QSize sizeHint() const override;

signals:
    /// The pointer has left, and the hide delay has begun.
    void aboutAutoHide();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void onHideTimeout();
    void onOpenUserCenterPage();
    void onOpenMySub();
    void onLogout();

private:
    QRect frameRect() const;
    QRect clientRect() const { return frameRect() - contentsMargins(); }
    KFrameAction *entryAt(const QPoint &pos) const;
    /// Begins the hide delay, unless it runs already.
    void startHideDelay();
    void createShadow();
    int createHeader();
    void createItems(int top);
    QRect addItem(const char *icon, const QString &text, const char *reportName, int top,
                  void (KUserInfoPane_tmx::*slot)());
    QRect addSeparator(int top);
    void updateUserName();

    const QVariantMap m_params;
    QSize m_contentSize;
    QTimer m_hideTimer;
    KLiteBoxShadow *m_shadow = nullptr;
    QList<KFrameAction *> m_entries;
    KLabelAction *m_name = nullptr;
};
