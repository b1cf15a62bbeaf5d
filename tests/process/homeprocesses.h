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

/// The process that listens on a socket of the current home; 0 when none does.
qint64 listenerOf(const QString &socketName);

/// Waits for \a condition, for as long as a loaded machine may need to start a process.
#define EVENTUALLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, Patience)
