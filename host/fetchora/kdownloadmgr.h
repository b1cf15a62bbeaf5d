#pragma once

#include "fetchora/kdownloadparams.h"

#include <QHash>
#include <QPointer>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

/// Names one transfer; never 0.
using TASKID = quint64;

/// Keeps transfers from their creation until a KDownloadTask runs them, and holds the connections that all of them
/// share. GUI thread only.
class FETCHORA_EXPORT KDownloadMgr
{
public:
    /// How long a transfer may stay silent before it fails, unless its caller says otherwise.
    static constexpr int StalledTransferMs = 30000;

    static KDownloadMgr *defaultInstance();

    /// Whether \a host names this machine.
    static bool isLoopback(const QString &host);
    /// Whether data may travel to \a url: https, or plain http to this machine.
    static bool isSecureUrl(const QUrl &url);

    /// Aborts \a reply once it has received more than \a limit bytes; isOverLimit() then says so. A transfer's
    /// time-out counts only silence, so a server that never stops sending would otherwise fill the memory until the
    /// process dies.
    static void abortWhenLarger(QNetworkReply *reply, qint64 limit);
    /// Whether abortWhenLarger() has aborted \a reply, or found it too large once it had finished: check this before
    /// its error.
    static bool isOverLimit(const QNetworkReply *reply);
    /// Whether the time-out of \a reply's transfer (its request's, or else its manager's) has ended it. Qt reports
    /// that as a cancel, the same as an abort; the program's own aborts are those of abortWhenLarger().
    static bool hasTimedOut(const QNetworkReply *reply);
    /// Why the finished \a reply failed, in words for a person; empty when the network did not fail it. A time-out
    /// says so, and after how long, where Qt would say "Operation canceled".
    static QString failureOf(const QNetworkReply *reply);

    TASKID createTask(const KDownloadParams &params);

private:
    friend class KDownloadTask;

    KDownloadMgr();
    ~KDownloadMgr();
    Q_DISABLE_COPY_MOVE(KDownloadMgr)

    std::optional<KDownloadParams> takeTask(TASKID id);
    QNetworkAccessManager *network();

    TASKID m_lastId = 0;
    QHash<TASKID, KDownloadParams> m_waiting;
    QPointer<QNetworkAccessManager> m_network;
};
