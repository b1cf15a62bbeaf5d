#include "window/web/webclientparams.h"

#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QIcon>

QIcon webClientIcon(const QString &appIcon)
{
    constexpr int ProbeSize = 16;
    const QIcon themed = KDrawHelper::loadIcon(appIcon);
    return themed.pixmap(ProbeSize).isNull() ? QIcon(appIcon) : themed;
}

void reportWebStartFailure(const QString &appId, const QString &source, const QString &function, const QString &reason)
{
    KDcInfoC::instance()->postGeneralEvent(
        "vas_vortal_startfailed", {{"appid", appId}, {"src", source}, {"function", function}, {"failreason", reason}});
}
