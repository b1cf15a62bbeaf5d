#pragma once

#include "jsengine/tasks/kthreadasynctask.h"
#include "tuzlite/script/ijsfunction.h"
#include "tuzlite/script/jscontextenv.h"

#include <QImage>
#include <QVariant>

class KGleamProxy;

// The answers of the script methods that finish after their call, and the work that they wait for. The work, which
// decodes and encodes pictures, runs on a worker thread; the replies are for the GUI thread.

struct ScriptCallback
{
    JSContextEnv context;
    KJSVariant function;
};

/// Calls the script with `{code: success, errormsg: "", result}`.
void deliverScriptReply(const ScriptCallback &callback, bool success, const QVariant &result);

using StopRequested = KThreadAsyncTask::StopRequested;

/// A map whose "data" is the image as a PNG in Base64; an empty map when \a bytes are no image. Nothing is encoded
/// once \a stopRequested, since the encoding of a large picture takes as long as its decoding.
QVariant encodeImageAsPng(const QByteArray &bytes, const StopRequested &stopRequested);
void replyWithImageResult(const ScriptCallback &callback, const QVariant &result);
/// A status of 0 is success.
void replyWithStatus(const ScriptCallback &callback, int status);
/// A picture to straighten: as it was decoded, and in the pixels that the image library reads, which share the data
/// when they are the same.
struct ImageToCorrect
{
    QImage picture;
    QImage pixels;
};

/// The picture in the file as an ImageToCorrect, whose images are null when there is none.
QVariant readImageToCorrect(const QString &path);
/// The reply's code and result ({"code", "result"}) for \a image and its scan: the picture straightened by \a proxy
/// when the scan has found a shape, and otherwise, and on failure, as it was. Nothing once \a stopRequested.
QVariant correctImage(const KGleamProxy *proxy, const ImageToCorrect &image, const QList<float> &values, int status,
                      const StopRequested &stopRequested);
void replyWithCorrectedImage(const ScriptCallback &callback, const QVariant &correction);
void replyPanelResult(IJSFunction *function, const QString &channelCode, int result);

Q_DECLARE_METATYPE(ImageToCorrect)
