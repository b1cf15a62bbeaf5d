/*
 * Receives launches as JSON over a local socket and hands them on as a signal. The receiver
 * answers by calling refuseMessage() or answerWith() while the signal is being emitted, and
 * deliver() turns that into the reply.
 */
#include "infrastructure/process/kfrmipcserver.h"

#include "infrastructure/util/logline.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

LaunchRequest LaunchRequest::fromJson(const QString &message)
{
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    return {object.value("app").toString(), object.value("src").toString(),
            lowerCaseKeys(object.value("arguments").toObject().toVariantMap())};
}

QVariantMap LaunchRequest::parameters() const
{
    QVariantMap result = arguments;
    // Inserted last, so the launch source replaces an argument that is also called "src".
    result.insert("src", src);
    return result;
}

QVariantMap lowerCaseKeys(const QVariantMap &map)
{
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(it.key().toLower(), it.value());
    return result;
}

KfrmIpcServer::KfrmIpcServer()
    : m_server(&vorn::LocalServer::isWholeJson, [this](const QByteArray &message) { return deliver(message); })
{
}

void KfrmIpcServer::listen(const QString &name)
{
    if (!m_server.listen(name))
        logWarning("KfrmIpcServer::listen", "Failed to listen.", {{"name", name}, {"error", m_server.errorString()}});
}

void KfrmIpcServer::close()
{
    m_server.close();
}

vorn::LocalServer::Answer KfrmIpcServer::deliver(const QByteArray &message)
{
    // Both answers are reset first, so that one message's reply cannot carry over to the next. A
    // refusal outweighs words already set.
    m_refused = false;
    m_words.clear();
    emit IpcMessage(QString::fromUtf8(message));
    if (m_refused)
        return false;
    return {true, std::exchange(m_words, {})};
}
