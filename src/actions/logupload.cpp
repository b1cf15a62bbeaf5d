#include "actions/logupload.h"

#include "vorn/config/settings.h"
#include "vorn/dirs.h"
#include "vorn/process/kprocess.h"

#include <QDateTime>

namespace {

const char UploadTimeKey[] = "kframework/uploadLogTime";
constexpr int PauseSeconds = 180;

} // namespace

bool isLogUploadAllowed()
{
    const QDateTime last = vorn::qzv::value(UploadTimeKey).toDateTime();
    const QDateTime now = QDateTime::currentDateTime();
    // A time still to come is no upload's: the clock has been set back since, and the pause would last until then.
    return !last.isValid() || last > now || now >= last.addSecs(PauseSeconds);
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
    vorn::qzv::setValue(UploadTimeKey, QDateTime::currentDateTime());
    return true;
}
