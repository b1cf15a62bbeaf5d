#pragma once

#include "opensdk/network/kcommonnetworkproc.h"

/// Saves a download to the file that the option "filePath" names; other methods are served as by the base.
class KCdnResNetworkProc : public KCommonNetWorkProc
{
public:
    using KCommonNetWorkProc::KCommonNetWorkProc;

    bool prepare(KDownloadParams *params, const RequestInfo &info) override;
};
