#pragma once

#include "quorvane_global.h"

#include <QWidget>

class QStackedWidget;

/// The client area of an app window. It shows one page at a time: loading, failure, or the app's own view.
class QUORVANE_AUTOTEST_EXPORT KAppsClientPanel : public QWidget
{
    Q_OBJECT

public:
    explicit KAppsClientPanel(QWidget *parent);

    /// Takes \a view over and shows it; earlier pages stay behind it. Returns its index, or -1 for null.
    int setCurrentView(QWidget *view);

private:
    QStackedWidget *m_stack;
};
