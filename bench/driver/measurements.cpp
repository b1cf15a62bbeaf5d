/*
 * Starts bare programs and launcher commands in prepared homes, and stores what a Trial measures
 * as samples under fixed names. The group methods add to the samples each time they are called,
 * and median() later reduces them to one value per name. Each Trial ends its processes when it
 * goes out of scope, so one measurement does not run into the next.
 */
#include "bench/driver/measurements.h"

#include "bench/driver/paths.h"
#include "bench/driver/trial.h"

#include <QThread>

#include <algorithm>
#include <csignal>

using paths::built;
using paths::launcher;

namespace {

/// Longer than the one delayed step of a launch, the refresh of the title bar.
constexpr int SettleTimeMs = 1000;
constexpr int FewPackages = 5;
constexpr int ManyPackages = 500;
/// As much as an app may keep in its values, which every start reads.
constexpr int MaxAppValuesSize = 2 * 1024 * 1024;

// The native package is the one that gets opened. It counts as the first of packageCount, which is
// why the loop starts at 1.
void fill(Home &home, int packageCount)
{
    home.install("native", "native");
    for (int i = 1; i < packageCount; ++i)
        home.install("pages", QString("other-%1").arg(i));
}

} // namespace

Measurements::Measurements()
{
    const QJsonObject hosted{{"frmtype", "component"}};
    m_home.install("native", "native");
    m_home.install("native", "native-hosted", hosted);
    // In a dialog: the host has only one app window at a time, and the cycled app needs it.
    m_home.install("native", "cycler", {{"frmtype", "component"}, {"container", "OyxSelectRangeWindow"}});
    m_home.install("pages", "web");
    m_home.install("pages", "web-hosted", hosted);
    m_home.install("pages", "call", {}, {{"weburl", "call.html"}});
    m_home.install("pages", "sync", {}, {{"weburl", "sync.html"}, {"apptype", "newweb"}});
    fill(m_smallHome, FewPackages);
    fill(m_crowdedHome, ManyPackages);
    fill(m_valuedHome, FewPackages);
    // The 8 bytes make room for "second=" and its line end. The two lines then take 1048575 and
    // 1048576 bytes, together one byte less than the maximum.
    const QByteArray value(MaxAppValuesSize / 2 - 8, 'v');
    // The values belong to a neighbour of the app that nativeStarts() opens, not to that app
    // itself.
    m_valuedHome.write("plugins.ini", "[other-1]\nfirst=" + value + "\nsecond=" + value + '\n');
}

void Measurements::coldStart(const QString &name, const QString &program, const QStringList &arguments,
                             const char *report)
{
    Trial trial(m_home.environment());
    trial.start(program, arguments);
    m_samples[name + ".start"] << trial.timeToReport(report);
    trial.waitUntilQuiet();
    m_samples[name + ".pss"] << trial.totalPss();

    // The first instance is still running in this trial, so the same command only hands over to it
    // and ends. If it does not end, timeToExit() throws.
    if (name == "native") {
        trial.start(program, arguments);
        m_samples["native.handoff"] << trial.timeToExit();
    }
}

void Measurements::nativeStarts()
{
    coldStart("bare-widget", built("bare-widget"), {}, "shown");
    coldStart("native", launcher(), {"open", "native"}, "shown");
    coldStart("native-hosted", launcher(), {"open", "native-hosted"}, "shown");

    for (const auto &[name, home] :
         {std::pair("few", &m_smallHome), std::pair("many", &m_crowdedHome), std::pair("valued", &m_valuedHome)}) {
        // The same app is opened in all three homes, so the samples differ only by what else the
        // home holds.
        Trial trial(home->environment());
        trial.start(launcher(), {"open", "native"});
        m_samples[QString(name) + ".start"] << trial.timeToReport("shown");
        trial.waitUntilQuiet();
    }
}

void Measurements::webStarts()
{
    coldStart("bare-web", built("bare-web"), {built("pages/start.html")}, "loaded");
    coldStart("web", launcher(), {"open", "web"}, "replied");

    Trial trial(m_home.environment());
    trial.start(launcher(), {"Run", "/InstanceId=quorframe", "quorvane.so", "/prestart"});
    // Opening the app before the spare is ready and idle would count part of the spare's own
    // start.
    trial.waitUntil([this] { return m_home.hasWaitingSpare(); });
    trial.waitUntilQuiet();
    trial.start(launcher(), {"open", "web"});
    m_samples["spare.start"] << trial.timeToReport("replied");
    // It would still be running if it had opened the app itself.
    trial.timeToExit();

    // The app now runs in the former spare, so opening it again measures a hand-off.
    trial.waitUntilQuiet();
    trial.start(launcher(), {"open", "web"});
    m_samples["spare.handoff"] << trial.timeToExit();
}

void Measurements::roundTrip(const QString &name, const QString &program, const QStringList &arguments)
{
    Trial trial(m_home.environment());
    trial.start(program, arguments);
    // The report holds the duration itself, so no start time is subtracted as it is in
    // coldStart().
    m_samples[name] << trial.waitForReport("roundtrip");
}

void Measurements::pageCalls()
{
    roundTrip("bare-call", built("bare-bridge"), {built("pages/call-bare.html")});
    roundTrip("call", launcher(), {"open", "call"});
}

void Measurements::synchronousCalls()
{
    roundTrip("bare-sync", built("bare-bridge"), {built("pages/sync-bare.html")});
    roundTrip("sync", launcher(), {"open", "sync"});
}

QByteArrayList Measurements::timersOf(const QString &program, const QStringList &arguments, const char *report) const
{
    Trial trial(m_home.environment() << "LD_PRELOAD=" + built("timerprobe.so"));
    const pid_t process = trial.start(program, arguments);
    trial.waitForReport(report);
    // The processes are also quiet while a delayed step is still pending, so waitUntilQuiet()
    // alone could return too early.
    QThread::msleep(SettleTimeMs);
    trial.waitUntilQuiet();
    kill(process, SIGUSR1);
    trial.waitForReport("timers");

    QByteArrayList owners;
    // The probe prints its lines before the "timers" report, and output() reaches up to that
    // report, so the list is complete.
    for (const QByteArray &line : trial.output().split('\n')) {
        // Cutting at the comma drops the interval: "timer of QTimer, 500 ms" becomes "timer of
        // QTimer". This lets idleTimers() match timers by their owner alone.
        if (line.startsWith("timer of "))
            owners << line.split(',').first();
    }
    return owners;
}

void Measurements::idleTimers()
{
    const auto keepOurs = [this](const QString &name, QByteArrayList timers, const QByteArrayList &qtTimers) {
        // Each timer of the bare program cancels just one with the same owner: two in the app and
        // one in the bare program leave one.
        for (const QByteArray &timer : qtTimers)
            timers.removeOne(timer);
        // Qt's pixmap cache runs one of its own for as long as it holds anything.
        timers.removeOne("timer of QPMCache");
        for (const QByteArray &timer : qAsConst(timers))
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), timer.constData());
        m_samples[name] << timers.size();
    };
    keepOurs("native.timers", timersOf(launcher(), {"open", "native"}, "shown"),
             timersOf(built("bare-widget"), {}, "shown"));
    keepOurs("web.timers", timersOf(launcher(), {"open", "web"}, "replied"),
             timersOf(built("bare-web"), {built("pages/start.html")}, "loaded"));
}

void Measurements::cycles(int warmUpCount, int count)
{
    for (const auto &[app, report] : {std::pair("native-hosted", "shown"), std::pair("web-hosted", "replied")}) {
        Trial trial(m_home.environment() << QString("BENCH_CYCLE=") + app);
        trial.start(launcher(), {"open", "cycler"});
        trial.waitForReport("shown");
        for (int cycle = 1; cycle <= count; ++cycle) {
            trial.send('o');
            trial.waitForReport(report);
            trial.send('c');
            // This is reported when the window is destroyed, so the next cycle begins with the old
            // window gone.
            trial.waitForReport("closed");
            // Memory is read only twice: with counts of 20 and 200, after cycle 20 as "warm" and
            // after cycle 200 as "cycled".
            if (cycle == warmUpCount || cycle == count) {
                trial.waitUntilQuiet();
                m_samples[QString(app) + (cycle == count ? ".cycled" : ".warm")] << trial.rss();
            }
        }
    }
}

std::optional<double> Measurements::median(const QString &name) const
{
    QVector<double> samples = m_samples.value(name);
    if (samples.isEmpty())
        return std::nullopt;
    std::sort(samples.begin(), samples.end());
    // With an odd count both indices are the same: 15 samples give 7 and 7. With 4 samples they
    // are 1 and 2, and the mean of the two is taken.
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}
