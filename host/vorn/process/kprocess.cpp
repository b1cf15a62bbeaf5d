#include "vorn/process/kprocess.h"

#include "os/detachedprocess.h"

#include <QUrl>

namespace vorn::guardwell {

bool KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

bool KProcess::StartDetach(const QString &program, const QStringList &arguments)
{
    return os::startDetached(program, arguments);
}

} // namespace vorn::guardwell
