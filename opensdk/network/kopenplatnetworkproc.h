#pragma once

#include "opensdk/network/credentials.h"
#include "opensdk/network/kcommonnetworkproc.h"

/// Talks to the open platform, whose replies report failure in their "status". It sends its own requests unsigned;
/// the signing is there for subclasses. The credentials are read once, at construction.
class KOpenPlatNetworkProc : public KCommonNetWorkProc
{
public:
    explicit KOpenPlatNetworkProc(QObject *parent);

    bool parseResponse(opensdk::RequestTask *task) override;

protected:
    virtual QString accessId() const { return m_credentials.accessId; }
    virtual QString secretKey() const { return m_credentials.secretKey; }
    virtual QString openPlatSignature(const QString &path, const QString &verb, const QString &body,
                                      const QString &time, const QString &secretKey) const;
    virtual bool addOpenPlatHeaders(KDownloadParams *params, const QString &path, const QString &verb,
                                    const QString &body);

private:
    const opensdk::Credentials m_credentials;
};
