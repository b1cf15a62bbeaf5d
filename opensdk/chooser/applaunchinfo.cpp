/*
 * Turns the reply to a package query into launch entries and marks those that can run. Each
 * entry's script SDK version is compared with the one limit that the reply gives for all of them.
 */
#include "opensdk/chooser/applaunchinfo.h"

#include <QRegularExpression>
#include <QVersionNumber>

namespace opensdk {

QList<AppLaunchInfo> parsePackageReply(const QVariantMap &response)
{
    // A missing or mistyped value converts to an empty map or list, so a malformed reply ends as
    // an empty result.
    const QVariantMap result = response.value("result").toMap();
    const QVariantList urls = result.value("urls").toList();

    QList<AppLaunchInfo> infos;
    for (const QVariant &element : urls) {
        const QVariantMap entry = element.toMap();
        AppLaunchInfo info;
        info.status = entry.value("status").toInt();
        if (info.status == AppLaunchInfo::Withdrawn)
            continue;

        // The presence of the key decides, not its value, so an entry carries a package or an
        // address, but not both.
        if (entry.contains("fullpkg")) {
            info.fullpkg = entry.value("fullpkg").toString();
            info.md5 = entry.value("md5").toString();
        } else {
            info.url = entry.value("url").toString();
        }
        info.proxyurl = entry.value("proxyurl").toString();
        info.jsver = entry.value("jsver").toString();
        info.appver = entry.value("appver").toString();
        // These two are given once for the whole reply; without them the struct's defaults stay.
        info.empower = result.value("empower", info.empower).toInt();
        info.scrmode = result.value("scrmode", info.scrmode).toInt();

        bool comparable = false;
        const int order = compareVersion(info.jsver, result.value("minjs").toString(), &comparable);
        // Malformed versions also compare as -1, hence the separate flag. With a "minjs" of
        // "1.10", a jsver of "1.2" is runnable and "2.0" is not; a Test entry skips the
        // comparison.
        info.runnable = info.status == AppLaunchInfo::Test || (comparable && order <= 0);
        infos.append(info);
    }
    return infos;
}

int compareVersion(const QString &a, const QString &b, bool *ok)
{
    // Nine digits keep each number within an int. The anchoring refuses trailing text such as
    // "1.2-beta".
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([0-9]{1,9}(\.[0-9]{1,9}){0,4})"));
    const bool valid = form.match(a).hasMatch() && form.match(b).hasMatch();
    if (ok)
        *ok = valid;
    if (!valid)
        return -1;
    // Normalising drops trailing zeros, so that "1.2.0" equals "1.2".
    const int order =
        QVersionNumber::compare(QVersionNumber::fromString(a).normalized(), QVersionNumber::fromString(b).normalized());
    return qBound(-1, order, 1);
}

} // namespace opensdk
