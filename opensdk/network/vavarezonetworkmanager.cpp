/*
 * Turns a request description into a download and reports its outcome as a signal. request() lets
 * the type's procedure fill in the parameters, starts the download and files the request under its
 * task id; the result slots take it out again by that id, complete it and emit it. The pending
 * table is what links the two halves, so a result whose task id is not in it is ignored.
 */
#include "opensdk/network/vavarezonetworkmanager.h"

#include "opensdk/network/networkprocregistry.h"

#include <QJsonDocument>
#include <QUuid>

#include <limits>

VAvarEzoNetworkManager::VAvarEzoNetworkManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<opensdk::RequestTask>();
}

QString VAvarEzoNetworkManager::request(const RequestInfo &info)
{
    INetworkProc *procedure = procedureFor(info.type);
    if (!procedure)
        return {};

    KDownloadParams params;
    params.setPriority(KDownloadParams::NormalPriority);
    params.setEnableSSL(true);
    for (auto header = info.headers.cbegin(); header != info.headers.cend(); ++header)
        params.setHeader(header.key(), header.value());
    if (!procedure->prepare(&params, info))
        return {};

    const TASKID taskId = KDownloadMgr::defaultInstance()->createTask(params);
    KDownloadTask *download = sharedDownloadTask();
    download->attach(taskId);
    // A missing or non-numeric option reads as 0 and sets no timeout. Values too large for an int
    // are ignored too: 3000000000 would turn negative in the cast.
    const qint64 timeout = info.options.value("requestTimeout").toLongLong();
    if (timeout > 0 && timeout <= std::numeric_limits<int>::max())
        download->setOption(KDownloadTask::Timeout, int(timeout));
    download->run();

    opensdk::RequestTask task;
    task.type = info.type;
    task.id = QUuid::createUuid().toString();
    task.request = info.options;
    m_pending.insert(taskId, task);
    return task.id;
}

INetworkProc *VAvarEzoNetworkManager::procedureFor(int type)
{
    if (!m_procedures.contains(type)) {
        // Only a found factory leads to an entry, so an unserved type is looked up again at the
        // next call.
        if (INetworkProcFactory *factory = findNetworkProcFactory(procedureNameForType(type)))
            m_procedures.insert(type, factory->create(this));
    }
    return m_procedures.value(type);
}

KDownloadTask *VAvarEzoNetworkManager::sharedDownloadTask()
{
    if (!m_downloadTask) {
        m_downloadTask = new KDownloadTask(this);
        // Connected once, when the object is made; connecting per request would run the slots
        // several times for one result.
        connect(m_downloadTask, &KDownloadTask::onSuccess, this, &VAvarEzoNetworkManager::onRequestUrlSuccess);
        connect(m_downloadTask, &KDownloadTask::onError, this, &VAvarEzoNetworkManager::onRequestUrlError);
    }
    return m_downloadTask;
}

void VAvarEzoNetworkManager::onRequestUrlSuccess(TASKID taskId, const QString &)
{
    opensdk::RequestTask task = takePendingTask(taskId);
    if (task.id.isEmpty())
        return;
    // A request is filed only after its procedure was found, and entries are never removed from
    // the table, so the lookup succeeds here.
    procedureFor(task.type)->parseResponse(&task);
    emit requestFinished(task);
}

void VAvarEzoNetworkManager::onMultiRequestSuccess(TASKID taskId, const QString &, const QByteArray &data)
{
    opensdk::RequestTask task = takePendingTask(taskId);
    if (task.id.isEmpty())
        return;
    task.response = QJsonDocument::fromJson(data).object().toVariantMap();
    emit requestFinished(task);
}

void VAvarEzoNetworkManager::onRequestUrlError(TASKID taskId, const KDownloadErrorInfo &error)
{
    opensdk::RequestTask task = takePendingTask(taskId);
    if (task.id.isEmpty())
        return;
    task.errorCode = error.code;
    task.networkError = error.networkError;
    task.httpStatus = error.httpStatus;
    task.bytesReceived = error.bytesReceived;
    task.errorMessage = error.message;
    task.errorUrl = error.url;
    emit requestFinished(task);
}

opensdk::RequestTask VAvarEzoNetworkManager::takePendingTask(TASKID taskId)
{
    // For an unknown id, take() yields a default task, whose empty id makes the slots return
    // without a signal.
    opensdk::RequestTask task = m_pending.take(taskId);
    task.task = m_downloadTask;
    return task;
}
