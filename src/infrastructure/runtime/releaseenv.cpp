/*
 * Derives the framework's run flag from a count of live markers: when one of two ends, 1 remains
 * and the flag stays raised.
 */
#include "infrastructure/runtime/releaseenv.h"

#include "infrastructure/runtime/kframeworkenv.h"

static int liveMarkers = 0;

ReleaseEnv::ReleaseEnv()
{
    KFrameworkEnv::instance().setAppRun(++liveMarkers > 0);
}

ReleaseEnv::~ReleaseEnv()
{
    KFrameworkEnv::instance().setAppRun(--liveMarkers > 0);
}
