#include "window/web/webclientparams.h"

#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QIcon>

QIcon webClientIcon(const QString &appIcon)
{
    // Never QIcon(appIcon): that would decode whatever the file holds, however large, each time it is drawn.
    return KDrawHelper::loadIcon(appIcon);
}

void reportWebStartFailure(const QString &appId, const QString &source, const QString &function, const QString &reason)
{
    KDcInfoC::instance()->postGeneralEvent(
        "vas_vortal_startfailed", {{"appid", appId}, {"src", source}, {"function", function}, {"failreason", reason}});
}
