/*
 * Emits threadTiming() on the first call only, with the flag already set.
 */
#include "tuzlite/apps/kthreadtiming.h"

#include <utility>

void KThreadTiming::notifyThreadTiming()
{
    if (!std::exchange(m_finished, true))
        emit threadTiming();
}
