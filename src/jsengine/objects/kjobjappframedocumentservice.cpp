#include "jsengine/objects/kjobjappframedocumentservice.h"

#include "jsengine/tasks/kdocumenttask.h"
#include "jsengine/tasks/scriptreplies.h"

#include <QFile>

namespace {

KDocumentTask::Completion completionOf(const JSCall &call)
{
    return
        [callback = ScriptCallback{call.context, call.arguments[1]}](int status) { replyWithStatus(callback, status); };
}

} // namespace

void KJObjAppFrameDocumentService::registerMethods(JSMembers<KJObjAppFrameDocumentService> &members)
{
    using Self = KJObjAppFrameDocumentService;
    members.method("copyTemplate", &Self::copyTemplate, {{VT_BSTR, "path"}, {VT_VARIANT}});
    members.method("copyText", &Self::copyText, {{VT_BSTR, "content"}, {VT_VARIANT}});
}

HRESULT KJObjAppFrameDocumentService::copyTemplate(const JSCall &call)
{
    if (call.arguments.count() != 2)
        return call.refuse(Refusal::InvalidOptions, E_FAIL);
    const QString path = call.text();
    if (path.isEmpty())
        return call.refuse("empty path", E_FAIL);
    if (!QFile::exists(path))
        return call.refuse("file not exists", E_FAIL);
    KDocumentTask::copyDocument(path, call.document(), completionOf(call));
    return S_OK;
}

HRESULT KJObjAppFrameDocumentService::copyText(const JSCall &call)
{
    if (call.arguments.count() != 2)
        return call.refuse(Refusal::InvalidOptions, E_FAIL);
    const QString content = call.text();
    if (content.isEmpty())
        return call.refuse("empty content", E_FAIL);
    KDocumentTask::copyText(content, call.document(), completionOf(call));
    return S_OK;
}
