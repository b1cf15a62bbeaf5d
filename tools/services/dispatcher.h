#pragma once

#include "service.h"

#include <QJsonArray>
#include <QMap>

#include <condition_variable>
#include <mutex>

namespace services {

/// Hands each request to its endpoint. Under a test's control it also records requests and misbehaves on demand.
class Dispatcher
{
public:
    explicit Dispatcher(bool recording);

    void handle(const Request &request, Response &response);

    /// Carries out one "command":
    /// - "requests" answers {"requests": [...]}, the requests so far;
    /// - "answer" makes "path" reply with "status", "type" and the Base64 "body";
    /// - "hold" keeps the requests for "path" waiting, until "release";
    /// - "reset" forgets the requests and the answers, and releases every request.
    QJsonObject control(const QJsonObject &command);

private:
    const bool m_recording;
    std::mutex m_mutex;
    std::condition_variable m_released;
    QJsonArray m_requests;
    QMap<QString, QJsonObject> m_answers;
    QStringList m_heldPaths;
};

} // namespace services
