#pragma once

#include "opensdk/network/inetworkproc.h"

#include <QObject>

/// "POST", "PUT", "GET" or "DELETE"; empty for a download and for unknown codes.
QString verbForMethod(int method);

/// The plain procedure: a JSON body, a query for reads, the account's headers on request, and a JSON reply.
class KCommonNetWorkProc : public QObject, public INetworkProc
{
public:
    explicit KCommonNetWorkProc(QObject *parent);

    bool prepare(KDownloadParams *params, const RequestInfo &info) override;
    bool parseResponse(opensdk::RequestTask *task) override;

protected:
    /// Sets whatever headers the account's provider gives for the address; true when it gave them all.
    virtual bool addAccountAuthHeaders(const RequestInfo &info, const QString &url, const QString &verb,
                                       KDownloadParams *params);
    virtual QString responseText(KDownloadTask *task);

    static QByteArray compactJson(const QJsonObject &object);
    /// Encodes what would add, cut or garble parameters. The services expect the rest as it stands.
    static QString queryText(QString text);
};
