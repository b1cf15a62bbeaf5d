#pragma once

#include "opensdk/network/inetworkproc.h"
#include "opensdk/opensdk_global.h"

/// The factory registered under exactly that name, or null. It lives until the process ends.
OPENSDK_AUTOTEST_EXPORT INetworkProcFactory *findNetworkProcFactory(const QString &name);

/// The name of the procedure that serves a request type; empty when there is none.
QString procedureNameForType(int type);
