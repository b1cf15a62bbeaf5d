#include "dispatcher.h"

namespace services {
namespace {

QString toBase64(const std::string &bytes)
{
    return QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64());
}

QJsonObject describe(const Request &request)
{
    QJsonObject headers;
    for (const auto &[name, value] : request.headers)
        headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    QJsonObject parts;
    for (const auto &[name, part] : request.files)
        parts[QString::fromStdString(name)] = toBase64(part.content);
    return {{"method", QString::fromStdString(request.method)},
            {"path", QString::fromStdString(request.path)},
            {"target", QString::fromStdString(request.target)},
            {"headers", headers},
            {"body", toBase64(request.body)},
            {"parts", parts}};
}

} // namespace

Dispatcher::Dispatcher(bool recording)
    : m_recording(recording)
{
}

void Dispatcher::handle(const Request &request, Response &response)
{
    const QString path = QString::fromStdString(request.path);
    std::unique_lock lock(m_mutex);
    if (m_recording)
        m_requests.append(describe(request));
    m_released.wait(lock, [&] { return !m_heldPaths.contains(path); });

    if (const auto answer = m_answers.constFind(path); answer != m_answers.cend()) {
        response.status = answer->value("status").toInt();
        const QJsonObject headers = answer->value("headers").toObject();
        for (auto header = headers.begin(); header != headers.end(); ++header)
            response.set_header(header.key().toStdString(), header->toString().toStdString());
        response.set_content(QByteArray::fromBase64(answer->value("body").toString().toLatin1()).toStdString(),
                             answer->value("type").toString().toStdString());
    } else if (const Endpoint *endpoint = Service::find(request)) {
        endpoint->handler(request, response);
    } else {
        replyJson(response, {{"result", "notFound"}}, 404);
    }
}

QJsonObject Dispatcher::control(const QJsonObject &command)
{
    const QString name = command["command"].toString();
    const QString path = command["path"].toString();
    const std::lock_guard lock(m_mutex);
    if (name == "requests")
        return {{"requests", m_requests}};

    if (name == "answer") {
        m_answers[path] = command;
    } else if (name == "hold") {
        m_heldPaths.append(path);
    } else if (name == "release") {
        m_heldPaths.removeAll(path);
    } else if (name == "reset") {
        m_requests = {};
        m_answers.clear();
        m_heldPaths.clear();
    }
    m_released.notify_all();
    return {};
}

} // namespace services
