#include "service.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace services {
namespace {

struct Registry
{
    QStringList domains;
    std::vector<Endpoint> endpoints;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

bool matches(const std::string &pattern, const std::string &path)
{
    if (pattern.back() != '*')
        return pattern == path;
    return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
}

} // namespace

Service::Service(std::initializer_list<const char *> domains, std::initializer_list<Endpoint> endpoints)
{
    for (const char *domain : domains)
        registry().domains.append(domain);
    registry().endpoints.insert(registry().endpoints.end(), endpoints);
}

const Endpoint *Service::find(const Request &request)
{
    for (const Endpoint &endpoint : registry().endpoints) {
        if (endpoint.method == request.method && matches(endpoint.path, request.path))
            return &endpoint;
    }
    return nullptr;
}

QJsonObject Service::domains(const QString &baseUrl)
{
    QJsonObject domains;
    for (const QString &name : qAsConst(registry().domains))
        domains[name] = baseUrl;
    return domains;
}

QString param(const Request &request, const char *name)
{
    return QString::fromStdString(request.get_param_value(name));
}

QString userId(const Request &request)
{
    // The local account back end starts each session id with the user's id.
    static const QRegularExpression session(R"((?:^|;)\s*velto_sid=(\d+)\.)");
    return session.match(QString::fromStdString(request.get_header_value("Cookie"))).captured(1);
}

bool writeWholeFile(const QString &path, const QByteArray &content)
{
    // commit() would rename the file over the old one even when its own flush fails.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

void replyJson(Response &response, const QJsonObject &object, int status)
{
    response.status = status;
    response.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

} // namespace services
