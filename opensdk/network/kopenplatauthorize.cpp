#include "opensdk/network/kopenplatauthorize.h"

bool KOpenPlatAuthorize::prepare(KDownloadParams *params, const RequestInfo &info)
{
    const QString verb = verbForMethod(info.method);
    if (!params || verb.isEmpty())
        return false;

    addOpenPlatHeaders(params, info.path, verb, QString::fromUtf8(compactJson(info.body)));
    return KCommonNetWorkProc::prepare(params, info);
}
