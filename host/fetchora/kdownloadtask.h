#pragma once

#include "fetchora/kdownloadmgr.h"

#include <QObject>

class QNetworkReply;
class QSaveFile;

/// Why a transfer failed.
struct KDownloadErrorInfo
{
    enum Code { NoError, InvalidRequest, NetworkError, TimedOut, TlsError, HttpError, FileError };

    int code = NoError;
    int networkError = 0; ///< A QNetworkReply::NetworkError.
    int httpStatus = 0;   ///< 0 when the server did not answer.
    qint64 bytesReceived = 0;
    QString message;
    QString url; ///< Without its query and user information.
};
Q_DECLARE_METATYPE(KDownloadErrorInfo)

/// What a server answered.
struct KDownloadResponse
{
    int status = 0;
    KDownloadHeaders headers; ///< Each "Set-Cookie" is an entry of its own.
    QByteArray body;          ///< Empty for a Download, whose data is in its file or in KDownloadTask::getData().
};

/// Runs transfers, any number at a time, and reports each exactly once, never from inside run().
/// Destroying the task abandons the transfers that are under way. A reply that is not saved to a file fails once it
/// passes 16 MiB.
class FETCHORA_EXPORT KDownloadTask : public QObject
{
    Q_OBJECT

public:
    enum Option {
        Timeout = 4 ///< The milliseconds of silence after which the transfer fails.
    };

    explicit KDownloadTask(QObject *parent = nullptr);

    /// Chooses the transfer that setOption() and run() act on, and resets the options.
    void attach(TASKID id);
    void setOption(Option option, int value);
    /// False when no transfer is attached or it has already run; only then no report follows.
    bool run();

    /// These two describe the transfer that is being reported, or else the one reported last.
    const KDownloadResponse &response() const { return m_response; }
    QByteArray getData() const { return m_data; }

signals:
    void onSuccess(TASKID id, const QString &url);
    void onError(TASKID id, const KDownloadErrorInfo &error);

private:
    void failLater(TASKID id, const KDownloadErrorInfo &error);
    void finish(TASKID id, const KDownloadParams &params, QNetworkReply *reply, QSaveFile *file);

    TASKID m_attached = 0;
    int m_timeoutMs = 0;
    KDownloadResponse m_response;
    QByteArray m_data;
};
