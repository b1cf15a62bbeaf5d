#pragma once

#include "opensdk/opensdk_global.h"

#include <QList>
#include <QVariantMap>

namespace opensdk {

/// One published form of an open app: an online address or a full package. A plain value.
struct AppLaunchInfo
{
    enum Status { ReadyForAudit = 0, InAudit = 1, Withdrawn = 2, Online = 6, Test = 7 };

    QString url;
    QString fullpkg;
    QString md5;
    QString proxyurl;
    bool runnable = false;
    int status = ReadyForAudit;
    int empower = 1;
    int scrmode = 0;
    QString jsver; ///< The version of the script SDK that it needs.
    QString appver;

    bool hasPackage() const { return !fullpkg.isEmpty() && !md5.isEmpty(); }
};

/// The entries of the reply to a package query.
OPENSDK_AUTOTEST_EXPORT QList<AppLaunchInfo> parsePackageReply(const QVariantMap &response);

/// -1, 0 or 1 as \a a is older than, equal to or newer than \a b. A version is one to five dotted numbers of up to nine
/// digits; anything else gives -1 and clears \a ok.
OPENSDK_AUTOTEST_EXPORT int compareVersion(const QString &a, const QString &b, bool *ok = nullptr);

} // namespace opensdk

Q_DECLARE_METATYPE(opensdk::AppLaunchInfo)
