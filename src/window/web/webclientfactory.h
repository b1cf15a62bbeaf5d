#pragma once

#include "quorvane_global.h"

#include <QVariantMap>

class KWebClientWidget;
class QWidget;

/// A new web client; in an independent process, the one client of the process, with \a params applied unless they
/// are empty. A spare process calls it with no parent and no parameters, which starts the web engine ahead of time.
QUORVANE_AUTOTEST_EXPORT KWebClientWidget *createWebClientWidget(QWidget *parent, const QVariantMap &params);

/// Deletes the web client that a spare process left in the app window \a container, if there is one.
QUORVANE_AUTOTEST_EXPORT void discardPrestartWebClient(QWidget *container);
