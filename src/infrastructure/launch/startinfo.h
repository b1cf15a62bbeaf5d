#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/appframework/containertype.h"

class KAppObj;

/// The start record of a launch that the host asks for.
QUORVANE_AUTOTEST_EXPORT AppFrameWork::AppStartInfo AppStartInfoTransfer(KAppObj &app, const KAppContext &context);

/// The type that the app's value "container" names; invalid without an app or for an unknown name.
QUORVANE_AUTOTEST_EXPORT AppFrameWork::ContainerType parseContainerType(const KAppObj *app);
bool isWebContainerType(const KAppObj *app);
/// The name of a type in monitor records, which is not always that by which an app chooses it.
QString containerReportName(AppFrameWork::ContainerType type);
