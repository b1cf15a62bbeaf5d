#pragma once

#include "opensdk/network/kopenplatnetworkproc.h"

/// Sends open-platform requests with the "time", "key" and "sign" headers.
class KOpenPlatAuthorize : public KOpenPlatNetworkProc
{
public:
    using KOpenPlatNetworkProc::KOpenPlatNetworkProc;

    bool prepare(KDownloadParams *params, const RequestInfo &info) override;
};
