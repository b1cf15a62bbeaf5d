// Runs the suite's background jobs for the launcher. There is one: "log_info_report" gathers the recent logs into a
// file in logs/reports, which the user can pass on. Nothing leaves the machine.

#include "os/regularfile.h"
#include "os/wholefile.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/logtext.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int KeptReports = 5;

QString option(const QStringList &arguments, const QString &name)
{
    const QString prefix = '/' + name + '=';
    for (const QString &argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

int fail(const QString &reason)
{
    std::fprintf(stderr, "carrowhost: %s\n", qUtf8Printable(vorn::logText(reason)));
    return EXIT_FAILURE;
}

int writeLogReport(const QString &scene, int days)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDir logs = QFileInfo(KxLoggerLite::filePath()).dir();
    QDir reports(logs.filePath("reports"));
    QSaveFile report(reports.filePath(scene + now.toString("-yyyyMMdd-hhmmss'.log'")));
    QString reason = "cannot make its folder";
    if (!reports.mkpath(".") || !os::openWholeFile(report, &reason))
        return fail(QString("cannot write %1: %2").arg(report.fileName(), reason));

    // With QDir::System, so that a pipe or a device among the logs is named as the opener refuses it, rather than
    // passed over in silence.
    const QDir::Filters entries = QDir::Files | QDir::System | QDir::NoSymLinks;
    for (const QFileInfo &info : logs.entryInfoList(entries, QDir::Time | QDir::Reversed)) {
        QFile log(info.filePath());
        if (info.lastModified() >= now.addDays(-days) && os::openRegularFile(log)
            && !os::writeToWholeFile(report, "==== " + info.fileName().toUtf8() + " ====\n" + log.readAll()))
            break;
    }
    if (!os::commitWholeFile(report, &reason))
        return fail(QString("cannot write %1: %2").arg(report.fileName(), reason));

    for (const QString &old : reports.entryList({"*.log"}, QDir::Files, QDir::Time).mid(KeptReports))
        reports.remove(old);
    return EXIT_SUCCESS;
}

} // namespace

extern "C" Q_DECL_EXPORT int run_plugin(const QStringList &arguments)
{
    if (!arguments.contains("log_info_report"))
        return fail("unknown job");
    const QString scene = option(arguments, "scene_name").remove(QRegularExpression("[^A-Za-z0-9_]"));
    return writeLogReport(scene.isEmpty() ? "report" : scene, qMax(1, option(arguments, "recent_days").toInt()));
}
