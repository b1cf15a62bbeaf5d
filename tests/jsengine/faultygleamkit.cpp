// An image library whose every scan goes wrong, in the way that the image's width selects. Built a second time
// without AngleDetection, as a library that lacks one of its exports.

#include "plugins/gleamkit/gleamkitapi.h"

enum Fault { RefusesScan = 1, AnswersNull, FailsScan, FailsTransformation };

extern "C" {

Q_DECL_EXPORT bool KgleamInit()
{
    return true;
}

Q_DECL_EXPORT void KgleamUnInit() {}
#ifndef GLEAMKIT_WITHOUT_ANGLE_DETECTION
Q_DECL_EXPORT void AngleDetection() {}
#endif
Q_DECL_EXPORT void GetQuardScannerDstImageData() {}

Q_DECL_EXPORT int QuardScanner(const uchar *, int width, int, int, const gleamkit::ScanCallback *callback)
{
    if (width == RefusesScan)
        return 1;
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
