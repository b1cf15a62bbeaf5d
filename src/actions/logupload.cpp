#include "actions/logupload.h"

#include "vorn/dirs.h"
#include "vorn/kprocess.h"
#include "vorn/settings.h"

#include <QDateTime>

namespace {

const char kUploadTimeKey[] = "kframework/uploadLogTime";
constexpr int kPauseSeconds = 180;

} // namespace

bool isLogUploadAllowed()
{
    const QDateTime last = vorn::qzv::value(kUploadTimeKey).toDateTime();
    return !last.isValid() || QDateTime::currentDateTime() >= last.addSecs(kPauseSeconds);
}

bool startLogUpload()
{
    const QStringList arguments = {"Run",
                                   "addons/carrowhost/carrowhost.dll",
                                   "run_plugin",
                                   "-plugin_name=zintsdk",
                                   "-dll_name=zintsdk",
                                   "log_info_report",
                                   "/scene_name=framework_upload_log",
                                   "/recent_days=1"};
    if (!vorn::guardwell::KProcess::StartDetach(vorn::dirs::launchExePath(), arguments))
        return false;
    vorn::qzv::setValue(kUploadTimeKey, QDateTime::currentDateTime());
    return true;
}
