#include "opensdk/network/kcdnresnetworkproc.h"

bool KCdnResNetworkProc::prepare(KDownloadParams *params, const RequestInfo &info)
{
    if (!params || info.method != KDownloadParams::Download)
        return KCommonNetWorkProc::prepare(params, info);

    params->setSavePath(info.options.value("filePath").toString());
    params->setOperation(KDownloadParams::Download);
    params->setUrl(info.baseUrl + info.path);
    return true;
}
