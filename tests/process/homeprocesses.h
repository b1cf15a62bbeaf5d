#pragma once

#include "support/patience.h"
#include "support/testhome.h"

#include <QList>

/// A temporary home in which launchers start further, detached ones. Those end with it.
class ProcessHome : public TestHome
{
public:
    ~ProcessHome();

    /// The launcher processes that run in this home.
    QList<qint64> processes() const;
};

/// Whether \a pid has closed its files and locks. A process with many threads leaves processes() as soon as its first
/// thread has ended, while the others still hold its files for a moment.
bool hasEnded(qint64 pid);

/// The process that listens on a socket of the current home; 0 when none does.
qint64 listenerOf(const QString &socketName);

/// Waits for \a condition, for as long as a loaded machine may need to start a process.
#define EVENTUALLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, Patience)
