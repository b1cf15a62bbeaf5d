#pragma once

#include "quorvane_global.h"

#include <QPointer>
#include <QWidget>

class KAppRuntimeEnv;
class KCefViewWidget;
class QStackedWidget;

/// The membership card: a page of the personal web service that can use "AppFrameWork" in the app's name.
/// Once a load has failed, a built-in picture takes its place for good.
class QUORVANE_AUTOTEST_EXPORT KUserVipCard : public QWidget
{
    Q_OBJECT

public:
    KUserVipCard(QWidget *parent, KAppRuntimeEnv *env);

signals:
    /// The built-in picture was clicked.
    void defaultVipCardClicked();

private slots:
    void onBrowserCreated(int browserId);
    void onLoadFinished(bool ok);
    void onSkinChanged();

private:
    void initCard();
    QWidget *createFallbackPage();

    QPointer<KAppRuntimeEnv> m_env;
    QStackedWidget *m_stack = nullptr;
    KCefViewWidget *m_view = nullptr;
    QWidget *m_fallbackPage = nullptr;
};
