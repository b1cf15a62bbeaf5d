#pragma once

#include "fetchora/kdownloadtask.h"
#include "opensdk/network/requestinfo.h"

#include <QPointer>

namespace opensdk {

/// A finished request. A plain value; one with an empty id was never sent.
struct RequestTask
{
    /// The errorCode of a reply that arrived but reports a failure.
    static constexpr int ServiceError = 1000;

    int type = RequestInfo::NoType;
    QString id;
    QPointer<KDownloadTask> task; ///< Its response() is this request's only while the request is being reported.
    int errorCode = 0;            ///< 0, a KDownloadErrorInfo::Code or ServiceError.
    int networkError = 0;
    int httpStatus = 0;
    qint64 bytesReceived = 0;
    QString errorMessage;
    QString errorUrl;
    QVariantMap request;  ///< The options of the RequestInfo.
    QVariantMap response; ///< Empty after an error.
};

} // namespace opensdk

Q_DECLARE_METATYPE(opensdk::RequestTask)
