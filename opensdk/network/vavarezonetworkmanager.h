#pragma once

#include "opensdk/network/requesttask.h"
#include "opensdk/opensdk_global.h"

#include <QHash>
#include <QObject>

class INetworkProc;

/// Sends service requests, each through the procedure registered for its type. Every user makes its own manager.
class OPENSDK_AUTOTEST_EXPORT VAvarEzoNetworkManager : public QObject
{
    Q_OBJECT

public:
    explicit VAvarEzoNetworkManager(QObject *parent = nullptr);

    /// Returns the request's id; an empty one means that nothing was sent and no requestFinished() follows.
    QString request(const RequestInfo &info);

    /// These are made on first use and owned by the manager. A type that nothing serves has a null procedure.
    INetworkProc *procedureFor(int type);
    KDownloadTask *sharedDownloadTask();

signals:
    /// Emitted once for each request that was sent, whether it succeeded or not.
    void requestFinished(const opensdk::RequestTask &task);

protected slots:
    void onRequestUrlSuccess(TASKID taskId, const QString &url);
    void onMultiRequestSuccess(TASKID taskId, const QString &url, const QByteArray &data);
    void onRequestUrlError(TASKID taskId, const KDownloadErrorInfo &error);

private:
    opensdk::RequestTask takePendingTask(TASKID taskId);

    KDownloadTask *m_downloadTask = nullptr;
    QHash<TASKID, opensdk::RequestTask> m_pending;
    QHash<int, INetworkProc *> m_procedures;
};
