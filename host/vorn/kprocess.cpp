#include "vorn/kprocess.h"

#include <QProcess>
#include <QUrl>

namespace vorn::guardwell {

bool KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

bool KProcess::StartDetach(const QString &program, const QStringList &arguments)
{
    // With our output it would keep a reader of that output waiting long after we have ended.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace vorn::guardwell
