// An image library whose every scan goes wrong, in the way that the image's width selects. Built a second time
// without AngleDetection, as a library that lacks one of its exports.

#include "plugins/gleamkit/gleamkitapi.h"
#include "support/patience.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

enum Fault { RefusesScan = 1, AnswersNull, FailsScan, FailsTransformation, HoldsScan };

std::thread heldScan;

} // namespace

extern "C" {

Q_DECL_EXPORT bool KgleamInit()
{
    return true;
}

/// Waits for the scans that are under way, as the suite's library does.
Q_DECL_EXPORT void KgleamUnInit()
{
    if (heldScan.joinable())
        heldScan.join();
}

#ifndef GLEAMKIT_WITHOUT_ANGLE_DETECTION
Q_DECL_EXPORT void AngleDetection() {}
#endif
Q_DECL_EXPORT void GetQuardScannerDstImageData() {}

Q_DECL_EXPORT int QuardScanner(const uchar *, int width, int, int, const gleamkit::ScanCallback *callback)
{
    if (width == RefusesScan || (width == HoldsScan && heldScan.joinable()))
        return 1;
    if (width == HoldsScan) {
        // Says so, and then takes as long as any test waits.
        std::fputs("faultygleamkit: holding a scan\n", stderr);
        std::fflush(stderr);
        heldScan = std::thread([callback] {
            std::this_thread::sleep_for(std::chrono::milliseconds(Patience));
            const float nothingFound[gleamkit::ScanValueCount] = {};
            (*callback)(nothingFound, 0);
        });
        return 0;
    }
    float values[gleamkit::ScanValueCount] = {};
    values[gleamkit::Confidence] = 1;
    (*callback)(width == AnswersNull ? nullptr : values, width == FailsScan);
    return 0;
}

Q_DECL_EXPORT int QuardScannerPerspectiveTransformation(const uchar *, int, int, int, const float *, int *, int *,
                                                        int *)
{
    return 1;
}

} // extern "C"
