#include "launcher/commands.h"

#include "launcher/console.h"
#include "launcher/launcherhost.h"
#include "launcher/options.h"
#include "launcher/shell/shellapi.h"
#include "os/filelock.h"
#include "os/standarderror.h"
#include "vorn/dirs.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/packagewords.h"
#include "vorn/ipc/shelllock.h"
#include "vorn/ipc/spareprocess.h"
#include "vorn/packages/apprecord.h"
#include "vorn/packages/packagemeta.h"
#include "vorn/packages/packagepool.h"
#include "vorn/packages/siblinglibrary.h"
#include "vorn/process/commandline.h"
#include "vorn/process/kapparguments.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <optional>

using vorn::AppRecord;
using vorn::localsocket::Delivery;

namespace {

const qint64 startTime = QDateTime::currentMSecsSinceEpoch();
constexpr int HandOffRetryMs = 10;

QByteArray toJson(const QVariantMap &message)
{
    return QJsonDocument::fromVariant(message).toJson(QJsonDocument::Compact);
}

/// \a listener, when given, receives the process that answered, and \a words the words that followed its answer.
Delivery sendJson(const QString &socketName, const QByteArray &message, qint64 *listener = nullptr,
                  QByteArray *words = nullptr)
{
    return vorn::localsocket::send(socketName, message, vorn::localsocket::MaxMessageBytes, listener, words);
}

/// Ends a launch of \a record's app that another process took: every road of a hand-off ends here. What is wrong with
/// the package's files is named where the user launched the app, as a process that runs the app names it as it loads
/// the package. The app's running process loaded it before, and may answer with what it named then, \a words; a spare
/// or the host window, \a loader, loads it now, but names it on its own standard error, which reaches this user only
/// when it is this process's as well.
int handedOver(const AppRecord &record, qint64 loader = 0, const QByteArray &words = {})
{
    if (!record.isValid() || os::sharesStandardError(loader))
        return EXIT_SUCCESS;
    QStringList problems;
    if (!vorn::localsocket::readPackageWords(words, &problems)) {
        // In the framework's order: the record, the metadata, the run information.
        problems = record.shapeErrors();
        problems << vorn::PackageMeta::read(record.folder(), record.id()).problems;
        vorn::PackageMeta::hasNoLibrary(record.folder(), &problems);
    }
    for (const QString &problem : problems)
        qWarning("quorvane: %s", qUtf8Printable(problem));
    return EXIT_SUCCESS;
}

int runShell(const ShellRequest &request)
{
    const auto run = vorn::SiblingLibrary("halyonix", vorn::dirs::frameworks()).resolve<RunShellFunction>("runShell");
    if (!run)
        return fail("the shell library cannot be loaded");
    QString error;
    const int exitCode = run(request, &error);
    if (error.isEmpty() && !request.appId.isEmpty())
        error = LauncherHost::instance().launchFailure();
    return error.isEmpty() ? exitCode : fail(error);
}

/// \a arguments are the options of the independent process, as its entry reads them; \a record is the app's, if it is
/// known.
int runEntryPoint(const AppRecord &record, const QString &instanceId, const QStringList &arguments)
{
    using EntryPoint = int (*)(void *, void *, const char16_t *);
    const auto entryPoint = vorn::SiblingLibrary("quorvane").resolve<EntryPoint>("EntryPoint");
    if (!entryPoint)
        return fail("the framework library cannot be loaded");

    LauncherHost &host = LauncherHost::instance();
    host.setInstanceId(instanceId.toStdU16String().c_str());
    // A bare program name: a path would be read as an option.
    const QString line = vorn::commandline::join(QStringList("quorvane") + arguments);
    const int exitCode = entryPoint(nullptr, nullptr, line.toStdU16String().c_str());
    if (!host.launchFailure().isEmpty())
        return fail(host.launchFailure());
    if (const std::optional<QByteArray> words = host.handOverWords())
        return handedOver(record, 0, *words);
    return exitCode;
}

/// The options of an independent process that runs \a record.
QStringList independentOptions(const AppRecord &record, const QVariantMap &params)
{
    QVariantMap options = record.launchParameters(params, startTime);
    options.insert("appid", record.id());
    options.remove("prestart");
    if (record.allowsManyInstances())
        options.insert("multi", "1");
    return formatOptions(options);
}

/// The parameters that the framework's entry reads from \a options: each a text, under its lower-case key.
QVariantMap entryParameters(const QStringList &options)
{
    QVariantMap parameters;
    for (const QString &option : options) {
        const auto [key, value] = vorn::commandline::splitOption(option);
        parameters.insert(key, value);
    }
    return parameters;
}

/// What the framework's entry, run with \a options in a later process of the app, sends to the first process.
QString firstInstanceMessage(const QStringList &options)
{
    QVariantMap message = entryParameters(options);
    message.insert("src", message.value("src").toString());
    return QString::fromUtf8(toJson(message));
}

/// Runs the app in this process, unless the framework finds that another has it.
int runIndependent(const AppRecord &record, const QVariantMap &params)
{
    // The spare comes after this app's own launch, and only from a process that stays.
    qAddPreRoutine([] { QTimer::singleShot(1, qApp, &vorn::spareprocess::startIfWanted); });
    return runEntryPoint(record, record.instanceId(), independentOptions(record, params));
}

int openIndependent(const AppRecord &record, const QVariantMap &params, bool installed)
{
    const QStringList options = independentOptions(record, params);
    // As the entry would read them from the command line, so that the app starts alike by every road.
    const QVariantMap arguments = entryParameters(options);
    const QByteArray request = toJson({{"app", record.id()}, {"src", params.value("src")}, {"arguments", arguments}});
    const bool wantsOwnProcess = params.value("multi").toBool();

    if (!wantsOwnProcess && !record.allowsManyInstances()) {
        qsizetype bytes = request.size();
        QByteArray words;
        Delivery delivery = sendJson(vorn::localsocket::adoptedAppName(record.id()), request, nullptr, &words);
        // The app's first process, reached as the framework would reach it from this one, but before this one has
        // loaded the framework and started Qt's GUI. Whatever that fails to take, the framework offers again.
        if (delivery == Delivery::NoListener || delivery == Delivery::Refused)
            delivery = LauncherHost::sendText(record.instanceId(), LaunchChannel, firstInstanceMessage(options), &bytes,
                                              &words);
        if (delivery == Delivery::Accepted)
            return handedOver(record, 0, words);
        if (delivery == Delivery::TimedOut)
            return fail(vorn::localsocket::noAnswerText(record.id()));
        if (delivery == Delivery::TooLarge)
            return fail(vorn::localsocket::tooLargeText(record.id(), bytes));
    }
    // A spare has chosen its skin already, and is only a head start: what it cannot take, or fails to do, is done
    // here, where the reason can be told.
    const bool suitsSpare =
        installed && !wantsOwnProcess && !arguments.contains("useskin") && !arguments.contains("switchskin");
    qint64 spare = 0;
    if (suitsSpare && sendJson(vorn::localsocket::SpareName, request, &spare) == Delivery::Accepted)
        return handedOver(record, spare);
    return runIndependent(record, params);
}

/// Hands \a request, which may launch \a record's app, to the process that shows the host window, or else runs \a here,
/// which makes this process that one.
int showInHostWindow(const QVariantMap &request, ShellRequest here, const AppRecord &record = {})
{
    const QString lockPath = vorn::shell::lockPath();
    if (lockPath.isEmpty()) {
        here.servesHostWindow = false;
        return runShell(here);
    }

    // The lock decides in one step who shows the window. The holder may not listen yet, or not any more, so a later
    // process tries for a while, and takes the window over when the holder has gone.
    const QByteArray message = toJson(request);
    // What the window could never take is not offered, so that it need not wait until the window listens.
    const bool fits = message.size() <= vorn::localsocket::MaxMessageBytes;
    const QDeadlineTimer deadline(vorn::localsocket::timeout());
    for (;;) {
        const os::FileLock lock(lockPath);
        if (lock.isHeld())
            return runShell(here);
        qint64 window = 0;
        const Delivery delivery = fits ? sendJson(ShellSocketName, message, &window) : Delivery::TooLarge;
        if (delivery == Delivery::Accepted)
            return handedOver(record, window);
        if (delivery == Delivery::TooLarge)
            return fail(vorn::localsocket::tooLargeText("quorvane", message.size()));
        if (delivery != Delivery::NoListener || deadline.hasExpired())
            return fail(vorn::localsocket::noAnswerText("quorvane"));
        QThread::msleep(HandOffRetryMs);
    }
}

/// A tab or pane app goes to the host window that runs, and otherwise opens one in this process.
int openInHostWindow(const AppRecord &record, const QVariantMap &params, bool installed)
{
    // A package outside the pool is known to the window by its folder alone, in this process as in another.
    const QString app = installed ? record.id() : record.folder();
    return showInHostWindow({{"app", app}, {"params", params}}, {app, params, true, {}, false}, record);
}

int runPluginFunction(const QString &plugin, QStringList arguments)
{
    // The one function that a sibling offers to the command line.
    constexpr char Function[] = "run_plugin";
    if (arguments.isEmpty() || arguments.takeFirst() != Function)
        return fail(QString("Run: expected \"%1\" after the library").arg(Function));

    vorn::KAppArguments programArguments({"quorvane"});
    const QCoreApplication application(programArguments.argc(), programArguments.argv());
    const auto run = vorn::SiblingLibrary(plugin).resolve<int (*)(const QStringList &)>(Function);
    if (!run)
        return fail(QString("Run: there is no plug-in \"%1\" that can be run").arg(plugin));
    return run(arguments);
}

} // namespace

int openApp(const QString &idOrFolder, QVariantMap params)
{
    const AppRecord record = AppRecord::find(idOrFolder);
    if (!record.isValid())
        return fail(record.errorString());
    const bool installed = record.folder() == vorn::packagepool::find(record.id());

    if (params.value("src").toString().isEmpty())
        params.insert("src", "public_commandline");
    if (record.docksInHostWindow())
        return openInHostWindow(record, params, installed);
    // This process runs the app alone and ends with it, so that the package may answer for its id here. The host
    // window outlives its apps, and is told of the folder instead.
    vorn::packagepool::pin(record.id(), record.folder());
    if (record.isIndependent())
        return openIndependent(record, params, installed);
    return runShell({record.id(), params, false, {}, false});
}

int openHostWindow(const QString &page, bool minimized)
{
    return showInHostWindow({{"page", page}, {"minimized", minimized}}, {{}, {}, true, page, minimized});
}

int runLibrary(QStringList arguments)
{
    QString instanceId;
    if (arguments.value(0).startsWith("/InstanceId=", Qt::CaseInsensitive))
        instanceId = arguments.takeFirst().section('=', 1);
    // Only the name counts: the suite's own copy is run, wherever the path points.
    const QString name = QFileInfo(arguments.value(0)).completeBaseName();
    if (name.isEmpty())
        return fail("Run: no library is named");
    arguments.removeFirst();
    if (name != "quorvane")
        return runPluginFunction(name, arguments);

    // The framework reads the words itself. The host's own entries go last among the options, where they win.
    const int optionCount = leadingOptionCount(arguments);
    const QStringList leading = arguments.mid(0, optionCount);
    const QVariantMap options = parseOptions(leading);
    const AppRecord record = AppRecord::installed(options.value("appid").toString());
    if (record.isValid()) {
        const QStringList hostEntries = formatOptions(record.launchParameters({}, startTime));
        arguments = leading + hostEntries + arguments.mid(optionCount);
    }
    return runEntryPoint(record, instanceId.isEmpty() ? record.instanceId() : instanceId, arguments);
}
