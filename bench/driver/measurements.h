#pragma once

#include "bench/driver/home.h"

#include <QMap>
#include <QVector>

#include <optional>

/// Takes the measurements, and keeps their samples by name.
class Measurements
{
public:
    Measurements();

    /// One sample of each figure of its group. Those that are compared are taken one right after the other.
    void nativeStarts();
    void webStarts();
    void pageCalls();
    void synchronousCalls();
    void idleTimers();
    void cycles(int warmUpCount, int count);

    /// The median of the samples called \a name, if there are any.
    std::optional<double> median(const QString &name) const;
    void forgetSamples() { m_samples.clear(); }

private:
    void coldStart(const QString &name, const QString &program, const QStringList &arguments, const char *report);
    void roundTrip(const QString &name, const QString &program, const QStringList &arguments);
    /// The timers of the program when it is idle, each named by its owner.
    QByteArrayList timersOf(const QString &program, const QStringList &arguments, const char *report) const;

    Home m_home;
    Home m_smallHome;
    Home m_crowdedHome;
    Home m_valuedHome;
    QMap<QString, QVector<double>> m_samples;
};
