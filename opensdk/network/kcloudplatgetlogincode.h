#pragma once

#include "opensdk/network/kcloudplatnetworkproc.h"

/// Asks the OAuth service for a login code. Of the request only the body's "appid" and "additionalScopes" count.
class KCloudPlatGetLoginCode : public KCloudPlatNetworkProc
{
public:
    using KCloudPlatNetworkProc::KCloudPlatNetworkProc;

    bool prepare(KDownloadParams *params, const RequestInfo &info) override;
};
