#include "vorn/process/secrets.h"
#include "webengine/chromiumwebpage.h"
#include "webengine/packagefiles.h"

#include <unistd.h>

namespace {

// Runs before the first profile is made, which is when the engine starts and reads its settings.
bool prepareEngine()
{
    // The engine's processes inherit the environment, and a renderer runs whatever the pages send it.
    vorn::secrets::takeFromEnvironment();
    // The sandbox cannot start for root, and the engine would end the process.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PackageSchemeHandler::registerScheme();
    return true;
}

} // namespace

extern "C" Q_DECL_EXPORT KWebPage *createWebPage(const QString &appId, QWidget *parent)
{
    [[maybe_unused]] static const bool prepared = prepareEngine();
    return new ChromiumWebPage(appId, parent);
}
