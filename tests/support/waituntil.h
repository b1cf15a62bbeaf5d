#pragma once

#include "support/patience.h"

#include <QDeadlineTimer>
#include <QTest>

/// Lets events flow until \a condition holds; false when it does not in time.
///
/// Use it in place of QTest::qWaitFor(), which sleeps 10 ms after each pass of the event loop. The web engine needs
/// hundreds of passes to load a page.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition condition, int timeoutMs = Patience)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
    return true;
}
