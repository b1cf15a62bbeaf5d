#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// AppFrameWork.Image: the screen grab, perspective correction and conversion to PNG.
class KJObjAppFrameImage final : public KJCExtendJsObj<KJObjAppFrameImage>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameImage> &members);

private:
    HRESULT ocrGrabText(const JSCall &call);
    HRESULT ocrGrabTextV2(const JSCall &call);
    HRESULT perspectiveCorrection(const JSCall &call);
    HRESULT imageToPng(const JSCall &call);
};
