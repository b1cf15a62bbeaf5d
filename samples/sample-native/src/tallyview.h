#pragma once

#include "tuzlite/ui/kit/klitewidget.h"

class KLiteButton;
class KLiteLabel;

namespace AppFrameWork {
class IKAppAdapter;
}

/// A counter that is kept in the app's sandbox, above a line that follows the user's account.
class TallyView : public KLiteWidget
{
    Q_OBJECT

public:
    TallyView(AppFrameWork::IKAppAdapter *app, QWidget *parent);

private slots:
    void onMenuClicked(const QVariantMap &item);
    void showAccount();

private:
    int count() const;
    void setCount(int count);
    void toggleAccount();

    AppFrameWork::IKAppAdapter *const m_app;
    KLiteLabel *m_count;
    KLiteLabel *m_user;
    KLiteButton *m_accountButton;
};
