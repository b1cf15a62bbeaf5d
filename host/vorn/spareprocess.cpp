#include "vorn/spareprocess.h"

#include "vorn/dirs.h"
#include "vorn/kprocess.h"
#include "vorn/localsocket.h"
#include "vorn/pluginconfig.h"
#include "vorn/settings.h"

namespace vorn::spareprocess {

void start()
{
    const QString framework = pluginconfig::getPluginPath("quorvane") + '/' + getLibFileName("quorvane");
    guardwell::KProcess::StartDetach(dirs::launchExePath(), {"Run", "/InstanceId=quorframe", framework, "/prestart"});
}

void startIfWanted()
{
    if (KPluginsSettings("quorframe").value("prestart").toBool() && !localsocket::hasListener(localsocket::SpareName))
        start();
}

} // namespace vorn::spareprocess
