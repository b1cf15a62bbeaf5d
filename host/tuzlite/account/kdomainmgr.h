#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

class QUrl;

/// The base addresses of the maker's web services: the "domains" of the deployment's configuration.
///
/// It has no state, so code below the application object may call it without an instance.
class TUZLITE_EXPORT KDomainMgr : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The address without a trailing "/". Empty when it is not configured, or is plain http beyond loopback.
    static QString getDomainUrl(const QString &name);
    /// The service's address followed by the path; empty when getDomainUrl() is.
    static QString serviceUrl(const QString &name, const QString &path);
    /// Whether the address has the origin of a configured service, and so may be given the user's credentials.
    static bool isServiceUrl(const QUrl &url);
};
