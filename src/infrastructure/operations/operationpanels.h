#pragma once

#include "tuzlite/appframework/appoperationpanelmgr.h"

class KAppRuntimeEnv;

/// The manager of the sibling library grantwell; null when that is missing.
AppOperationPanelMgr *resolveOperationPanelMgr();

/// The "operationpanelcfg" of the app's metadata; empty when it has none.
QVariantMap operationPanelConfig(KAppRuntimeEnv &env);

/// A request for the panel \a channelCode that names the app, and has the app's container as its parent.
OperationPanelRequest operationPanelRequest(KAppRuntimeEnv &env, const QString &channelCode);
