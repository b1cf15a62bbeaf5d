#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframeaction.h"

/// The avatar entry of KUserInfoPane_tmx: the user's picture in a circle, or "login" while nobody is signed in.
class QUORVANE_AUTOTEST_EXPORT KUserAvatar_tmx : public KFrameAction
{
    Q_OBJECT

public:
    enum LoginState { SignedOut = 0, SignedIn = 2 };

    explicit KUserAvatar_tmx(QObject *parent);

    void draw(QPainter *painter, const KStyleOptionAction *option) override;

public slots:
    void onLoginStatusChanged();
    void onAutoLogin(bool);

signals:
    void loginStateChanged(int oldState, int newState);

protected:
    void initStyleOption(KStyleOptionAction *option) const override;

private:
    void applyState();

    LoginState m_state = SignedIn;
};
