#pragma once

#include <QtGlobal>

#include <functional>

/// The exports of the image library, for callers that resolve them by name. Pixels are ARGB32 without padding, and a
/// result of 0 means success. Any thread may call them, and scans may start on one while another straightens a picture;
/// the rest are called one at a time.
namespace gleamkit {

/// A scan's first eight values are x and y of the corners, clockwise from the top left. A shape has been found when
/// the confidence exceeds the required one.
enum ScanValue { Confidence = 8, RequiredConfidence = 9, ScanValueCount = 10 };

using ScanCallback = std::function<void(const float *values, int code)>;
using AngleCallback = std::function<void(int degrees, int code)>;

/// "KgleamInit" and "KgleamUnInit"; the latter waits for the scans that are under way.
using Init = bool (*)();
using UnInit = void (*)();
/// "QuardScanner" and "AngleDetection" answer once, from the library's thread. The pixels and the callback must live
/// until then.
using Scan = int (*)(const uchar *pixels, int width, int height, int channels, const ScanCallback *callback);
using DetectAngle = int (*)(const uchar *pixels, int width, int height, int channels, const AngleCallback *callback);
/// "QuardScannerPerspectiveTransformation" straightens the scanned shape, and keeps the picture for
/// "GetQuardScannerDstImageData" to copy out.
using Transform = int (*)(const uchar *pixels, int width, int height, int channels, const float *values, int *outWidth,
                          int *outHeight, int *outChannels);
using TakeResult = int (*)(uchar *pixels);

} // namespace gleamkit
