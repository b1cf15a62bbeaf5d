#include "vorn/process/kprocess.h"

#include "os/detachedprocess.h"
#include "vorn/dirs.h"
#include "vorn/process/secrets.h"

#include <QFileInfo>

#include <QUrl>

namespace vorn::guardwell {

bool KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

bool KProcess::StartDetach(const QString &program, const QStringList &arguments)
{
    // Only this program's own processes sign requests.
    const bool own = QFileInfo(program).canonicalFilePath() == QFileInfo(dirs::launchExePath()).canonicalFilePath();
    return os::startDetached(program, arguments, own ? secrets::childEnvironment() : QStringList());
}

} // namespace vorn::guardwell
