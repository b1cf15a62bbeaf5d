#pragma once

#include "fetchora/kdownloadparams.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariantMap>

/// Describes one service request for VAvarEzoNetworkManager. A plain value.
struct RequestInfo
{
    /// The types that have a meaning of their own; procedureNameForType() knows them all.
    enum Type {
        NoType = -1,
        SyncScopes = 2,
        GrantScope = 3,
        RevokeScope = 4,
        LoginCode = 5,
        CdnResource = 6,
        PackageQuery = 9,
        PackageCookie = 10,
        Common = 11,
    };
    enum ContentType { Json = 0 };

    QString baseUrl;
    QString path;      ///< Appended to baseUrl as it stands.
    int type = NoType; ///< Picks the procedure.
    int contentType = Json;
    int method = KDownloadParams::Download; ///< A KDownloadParams::Operation.
    bool withAccountAuth = false;           ///< Adds the signed-in account's headers and cookie.
    QJsonObject body;                       ///< Also the query of a Download or a Get.
    QVariantMap options; ///< "requestTimeout" in milliseconds, "filePath", and whatever the caller wants handed back.
    QMap<QString, QString> headers;
};
