#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// AppFrameWork.DocumentService: copies a template or a text into the open document.
class KJObjAppFrameDocumentService final : public KJCExtendJsObj<KJObjAppFrameDocumentService>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameDocumentService> &members);

private:
    HRESULT copyTemplate(const JSCall &call);
    HRESULT copyText(const JSCall &call);
};
