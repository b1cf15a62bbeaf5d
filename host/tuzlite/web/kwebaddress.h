#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QUrl>

/// Rules about the addresses of pages.
namespace KWebAddress {

constexpr char Blank[] = "about:blank";

/// \a address with a scheme: "file" for an absolute path, "http" for a loopback host, otherwise "https".
TUZLITE_EXPORT QUrl completed(const QUrl &address);

/// Whether \a url is a file of some package, by "file" or "personallocal".
TUZLITE_EXPORT bool isLocal(const QUrl &url);

/// Same scheme, host and port. An address without an origin, such as "about:blank", matches nothing.
TUZLITE_EXPORT bool haveSameOrigin(const QUrl &a, const QUrl &b);

/// Whether \a url is a secure address inside the deployment's web domains.
TUZLITE_EXPORT bool isInWebDomains(const QUrl &url);

/// \a url without its user, password, query and fragment, any of which may hold a secret.
TUZLITE_EXPORT QString forLog(const QString &url);

} // namespace KWebAddress
