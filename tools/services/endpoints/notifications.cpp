#include "service.h"

#include <QDateTime>
#include <QJsonArray>

using namespace services;

namespace {

void projectInfo(const Request &, Response &response)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QJsonObject welcome{
        {"notifyMsgId", 1},
        {"type", 1},
        {"frequency", -1},
        {"title", "Welcome to Tally"},
        {"content", "This notice comes from the notification service. It is shown only once."},
        {"targetAppIds", QJsonArray{"sample-native"}},
        {"showCheckbox", true},
        {"btnText", "Got it"},
        {"beginTime", now.addDays(-1).toSecsSinceEpoch()},
        {"endTime", now.addDays(1).toSecsSinceEpoch()},
    };
    const QJsonObject module{{"value", QJsonObject{{"msgList", QJsonArray{welcome}}}}};
    const QJsonObject project{{"modules", QJsonArray{module}}};
    replyJson(response, {{"data", QJsonObject{{"content", QJsonArray{project}}}}});
}

const Service service({"cdn"}, {{"GET", "/vipapi/vip-cgi/cellara-adapter/client/project-info", projectInfo}});

} // namespace
