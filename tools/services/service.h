#pragma once

#include <QJsonObject>
#include <QString>

#include <httplib.h>

#include <functional>
#include <initializer_list>

namespace services {

using Request = httplib::Request;
using Response = httplib::Response;

/// Handlers run one at a time, so they may keep state in plain statics.
struct Endpoint
{
    std::string method;
    std::string path; ///< matched whole, or as a prefix when it ends in "*"
    std::function<void(const Request &, Response &)> handler;
};

/// Defining one at namespace scope, in a file of its own under endpoints/, adds a service to the program.
class Service
{
public:
    /// The domains are the keys under which a deployment's configuration finds the service.
    Service(std::initializer_list<const char *> domains, std::initializer_list<Endpoint> endpoints);

    static const Endpoint *find(const Request &request);
    /// Every service's keys, each with the base address.
    static QJsonObject domains(const QString &baseUrl);
};

/// A value of the query or of a form body.
QString param(const Request &request, const char *name);
/// The user whose session cookie the request carries; empty without one.
QString userId(const Request &request);

void replyJson(Response &response, const QJsonObject &object, int status = 200);
/// Replaces a file with the whole content, or leaves it as it was, on a full disk too. The services stand in for
/// remote servers and link no part of the host, so this is theirs alone.
bool writeWholeFile(const QString &path, const QByteArray &content);
/// Wraps HTML in a page with the services' common style sheet; see page.cpp for its classes.
void replyPage(Response &response, const QString &title, const QString &bodyHtml);

} // namespace services
