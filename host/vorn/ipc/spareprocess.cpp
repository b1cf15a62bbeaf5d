/*
 * Launches a spare through the launcher, with the framework library and "/prestart" as arguments,
 * detached from this process.
 */
#include "vorn/ipc/spareprocess.h"

#include "vorn/config/pluginconfig.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/process/kprocess.h"

namespace vorn::spareprocess {

void start()
{
    const QString framework = pluginconfig::getPluginPath("quorvane") + '/' + getLibFileName("quorvane");
    guardwell::KProcess::StartDetach(dirs::launchExePath(), {"Run", "/InstanceId=quorframe", framework, "/prestart"});
}

void startIfWanted()
{
    // The setting comes first, so no socket is probed when spares are switched off.
    if (KPluginsSettings("quorframe").value("prestart").toBool() && !localsocket::hasListener(localsocket::SpareName))
        start();
}

} // namespace vorn::spareprocess
