#include "service.h"

#include <QJsonArray>

using namespace services;

namespace {

void usable(const Request &request, Response &response)
{
    if (userId(request).isEmpty())
        return replyJson(response, {{"result", "notLogin"}}, 401);
    const QString partner = QString::fromStdString(request.get_header_value("partner-name"));
    replyJson(response,
              {{"result", "ok"}, {"data", QJsonObject{{"partner", partner}, {"usable", !partner.isEmpty()}}}});
}

void privilegeInfo(const Request &request, Response &response)
{
    const QJsonObject privilege{
        {"name", "Page conversions"}, {"total", 100}, {"used", userId(request).isEmpty() ? 0 : 12}};
    const QJsonObject data{{"pid", param(request, "pid")}, {"privileges", QJsonArray{privilege}}};
    replyJson(response, {{"result", "ok"}, {"data", data}});
}

const Service service({"vipapi"}, {
                                      {"GET", "/partner/invoke/usable", usable},
                                      {"GET", "/partner/privilege/info", privilegeInfo},
                                  });

} // namespace
