/*
 * Runs the chosen groups of measurements for a number of rounds, then prints the median of each
 * figure beside its baseline. The samples live in one Measurements object, which measure() fills
 * and printTable() reads by the names in the Figures table. A figure without samples gets no row,
 * so choosing only some groups gives a shorter table. A measurement that throws ends the program
 * with a failure before the table is printed.
 */
#include "bench/driver/measurements.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

struct Unit
{
    const char *name;
    int decimals;
};

constexpr Unit Time{"ms", 1};
constexpr Unit ShortTime{"ms", 3};
constexpr Unit Memory{"MB", 1};
constexpr Unit Count{"", 0};

struct Figure
{
    const char *title;
    // The name under which Measurements keeps the samples. It has to match exactly, as a name
    // without samples makes the row disappear without a message.
    const char *samples;
    const char *baseline; ///< null when the limit is on the value itself, not on a ratio
    Unit unit;
    // The highest ratio to the baseline that still counts as ok, or the highest value if there is
    // no baseline.
    double limit;
};

constexpr Figure Figures[] = {
    {"native app, start to window", "native.start", "bare-widget.start", Time, 2},
    {"native app, PSS", "native.pss", "bare-widget.pss", Memory, 1.75},
    {"native app in the host, start to window", "native-hosted.start", "bare-widget.start", Time, 2},
    {"native app in the host, PSS", "native-hosted.pss", "bare-widget.pss", Memory, 1.75},
    {"web app, start to first script reply", "web.start", "bare-web.start", Time, 1.3},
    {"web app, PSS of all processes", "web.pss", "bare-web.pss", Memory, 1.15},
    {"web app through a spare", "spare.start", "bare-web.start", Time, 0.6},
    {"hand-off to a running app", "native.handoff", "bare-widget.start", Time, 1.5},
    {"hand-off to an app that a spare adopted", "spare.handoff", "bare-widget.start", Time, 1.5},
    {"page call, round trip", "call", "bare-call", ShortTime, 1.5},
    {"synchronous page call", "sync", "bare-sync", ShortTime, 3},
    {"start with 500 packages, beside 5", "many.start", "few.start", Time, 1.2},
    {"start beside an app's 2 MiB of values", "valued.start", "few.start", Time, 1.1},
    {"idle native app, our timers", "native.timers", nullptr, Count, 0},
    {"idle web app, our timers", "web.timers", nullptr, Count, 0},
    {"native app cycled, last RSS beside warm", "native-hosted.cycled", "native-hosted.warm", Memory, 1.05},
    {"web app cycled, last RSS beside warm", "web-hosted.cycled", "web-hosted.warm", Memory, 1.05},
};

struct Effort
{
    int rounds;
    // The cycle after which the "warm" sample is taken. It has to lie between 1 and cycles - 1, or
    // there is no such sample and the rows for cycled apps vanish.
    int warmUpCycles;
    int cycles;
};

constexpr Effort Full{15, 20, 200};
constexpr Effort Quick{1, 2, 4};

void printRow(const QString &title, const QString &value, const QString &baseline, const QString &ratio,
              const QString &limit, const QString &verdict)
{
    std::printf("| %-40s | %9s | %9s | %5s | %5s | %-4s |\n", qPrintable(title), qPrintable(value),
                qPrintable(baseline), qPrintable(ratio), qPrintable(limit), qPrintable(verdict));
}

void printTable(const Measurements &measurements)
{
    printRow("figure", "Quorvane", "beside", "ratio", "limit", "");
    printRow("---", "---:", "---:", "---:", "---:", "---");
    for (const Figure &figure : Figures) {
        const std::optional<double> value = measurements.median(figure.samples);
        // A null baseline turns into a null name, which has no samples, so the median is empty.
        const std::optional<double> baseline = measurements.median(figure.baseline);
        if (!value || (figure.baseline && !baseline))
            continue;
        const auto text = [&figure](double number) {
            return (QString::number(number, 'f', figure.unit.decimals) + ' ' + figure.unit.name).trimmed();
        };
        // With a baseline, 300 ms beside 200 ms is judged as 1.5. Without one the divisor is 1 and
        // the value itself meets the limit: 0 timers pass a limit of 0, and 1 timer misses it.
        const double judged = *value / baseline.value_or(1);
        // The verdict uses the unrounded ratio: 1.504 against a limit of 1.5 is printed as 1.50
        // and still misses.
        printRow(figure.title, text(*value), baseline ? text(*baseline) : QString(),
                 baseline ? QString::number(judged, 'f', 2) : QString(), QString::number(figure.limit),
                 judged <= figure.limit ? "ok" : "MISS");
    }
}

void measure(Measurements &measurements, const Effort &effort, const QStringList &groups)
{
    const auto wanted = [&groups](const char *group) { return groups.isEmpty() || groups.contains(group); };
    const auto round = [&] {
        if (wanted("native"))
            measurements.nativeStarts();
        if (wanted("web"))
            measurements.webStarts();
        if (wanted("call"))
            measurements.pageCalls();
        if (wanted("sync"))
            measurements.synchronousCalls();
    };

    // The very first start of each program also fills the caches of the disk, the fonts and the engine.
    if (effort.rounds > 1) {
        // The samples of this extra round are dropped, so Full runs 16 rounds and keeps 15.
        round();
        measurements.forgetSamples();
    }
    for (int i = 0; i < effort.rounds; ++i)
        round();
    // These two groups run once whatever the effort, and after forgetSamples(), which would drop
    // their only samples.
    if (wanted("idle"))
        measurements.idleTimers();
    if (wanted("cycles"))
        measurements.cycles(effort.warmUpCycles, effort.cycles);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before Measurements is made, whose homes look for the built packages in the
    // application's folder.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures Quorvane beside bare Qt programs. It fails only when a figure cannot "
                                     "be taken, not when one misses its limit.");
    parser.addHelpOption();
    parser.addOption({"quick", "Take each figure once, and only a few cycles."});
    parser.addPositionalArgument("groups", "Any of native, web, call, sync, idle and cycles; by default all.");
    parser.process(application);
    const Effort effort = parser.isSet("quick") ? Quick : Full;

    try {
        Measurements measurements;
        measure(measurements, effort, parser.positionalArguments());
        printTable(measurements);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quorvane-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }

    double load = 0;
    getloadavg(&load, 1);
    std::printf("\nMedians of %d; %d cycles, warm after %d; load average %.1f.\n", effort.rounds, effort.cycles,
                effort.warmUpCycles, load);
    return EXIT_SUCCESS;
}
