#pragma once

#include "opensdk/network/credentials.h"
#include "opensdk/network/kcommonnetworkproc.h"

/// The base of the procedures that talk to the cloud platform. The credentials are read once, at construction.
class KCloudPlatNetworkProc : public KCommonNetWorkProc
{
public:
    explicit KCloudPlatNetworkProc(QObject *parent);

protected:
    virtual QString accessId() const { return m_credentials.accessId; }
    virtual QString secretKey() const { return m_credentials.secretKey; }
    virtual bool addCloudSignatureHeaders(KDownloadParams *params, const QString &accessId, const QString &secretKey,
                                          const QByteArray &content);

private:
    const opensdk::Credentials m_credentials;
};
