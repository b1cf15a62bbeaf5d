#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QImage>
#include <QPointer>

class KAppRuntimeEnv;

/// The title bar's avatar: "Please Login" while nobody is signed in, otherwise the user's picture in a circle.
/// It is empty until setRuntimeEnv(), and from then on follows the account by itself.
class QUORVANE_AUTOTEST_EXPORT KUserAvatarWidget : public KLiteButton
{
    Q_OBJECT

public:
    explicit KUserAvatarWidget(QWidget *parent);

    void setRuntimeEnv(KAppRuntimeEnv *env);
    void setVipCardMode(bool on);
    /// The decorative picture behind the avatar; a null image removes it.
    void setFrameImage(const QImage &image);

signals:
    /// The pointer has rested on the button for the tooltip delay.
    void hovered();
    void leaved();

protected slots:
    void onLoginStatusChanged();
    void onUserInfoChanged();

protected:
    bool event(QEvent *event) override;
    void drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const override;
    void drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const override;

private:
    void updateState();

    QPointer<KAppRuntimeEnv> m_env;
    QImage m_frameImage;
    bool m_loggedIn = false;
    bool m_vipCardMode = false;
};
