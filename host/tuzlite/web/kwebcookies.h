#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QNetworkCookie>
#include <QUrl>

/// The cookies that sign a page in to the deployment's web services.
namespace KWebCookies {

constexpr char SessionId[] = "velto_sid";
constexpr char SecureSessionId[] = "velto_sids";

/// The address to set the cookies for: "serviceSite" of the configuration, by default https and the first web
/// domain. Empty, so that no cookie is set, when there is none or it is plain http beyond loopback.
TUZLITE_EXPORT QUrl serviceSite();

/// A cookie for the service site and its sub-domains: valid for a day, HttpOnly, and Secure when the site is https.
TUZLITE_EXPORT QNetworkCookie signInCookie(const QByteArray &name, const QString &value);

} // namespace KWebCookies
