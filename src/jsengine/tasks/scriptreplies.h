#pragma once

#include "tuzlite/script/ijsfunction.h"
#include "tuzlite/script/jscontextenv.h"

#include <QImage>
#include <QVariant>

// The answers of the script methods that finish after their call. All but encodeImageAsPng() are for the GUI thread.

struct ScriptCallback
{
    JSContextEnv context;
    KJSVariant function;
};

/// Calls the script with `{code: success, errormsg: "", result}`.
void deliverScriptReply(const ScriptCallback &callback, bool success, const QVariant &result);

/// A map whose "data" is the image as a PNG in Base64; an empty map when \a bytes are no image.
QVariant encodeImageAsPng(const QByteArray &bytes);
void replyWithImageResult(const ScriptCallback &callback, const QVariant &result);
/// A status of 0 is success.
void replyWithStatus(const ScriptCallback &callback, int status);
/// Straightens \a image when its scan has found a shape. Otherwise, and on failure, the answer is the image as it was.
void replyWithCorrectedImage(const ScriptCallback &callback, const QImage &image, const QList<float> &values,
                             int status);
void replyPanelResult(IJSFunction *function, const QString &channelCode, int result);
