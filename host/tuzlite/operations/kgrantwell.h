#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>

/// How a request for an operations configuration ended. Only Success comes with data.
enum class CorVixStatus {
    Success = 0,
    NotConfigured = 1, ///< Neither the service nor the local file knows the code.
    NetworkError = 2,
    Malformed = 3,
    SignedOut = 253, ///< Never sent by the host: callers use it for requests that they answer themselves.
};

/// The offer that sells a privilege at one place of the user interface.
struct KPrivilegePayInfo
{
    QString position;
    QString privilegeId;
    QString payConfig;
};

/// The suite's operations services: the remote configuration ("corvix"), its telemetry, and the membership icons and
/// offers of the sibling library grantwell. The sibling is loaded on first use and may be missing. GUI thread only.
namespace KGrantwell {

using CorVixCallback = std::function<void(CorVixStatus status, const QList<QJsonObject> &data)>;

/// Fetches the configuration \a code for \a position: from "corvix.json" under the home when that file has the code,
/// otherwise from the service of the domain "corvix". \a params narrow the service's answer.
///
/// \a callback runs exactly once and always after this call has returned, unless \a context is gone by then.
/// \a refresh asks the service, and every cache on the way, for a fresh answer.
TUZLITE_EXPORT void getCorVixConfigAsync(const QString &code, const QString &position, QObject *context,
                                         const CorVixCallback &callback, bool refresh = false,
                                         const QVariantMap &params = {});

/// Posts "corvix_show": the material of configuration \a code is on the screen.
TUZLITE_EXPORT void collectCorvixShow(const QString &code, const QMap<QString, QString> &fields);

/// Posts "corvix_click": the button \a buttonName of configuration \a code was clicked.
TUZLITE_EXPORT void collectCorvixClicked(const QString &code, const QString &buttonName,
                                         const QMap<QString, QString> &fields);

/// A membership icon. \a names is one name, or the names of the normal, pressed and hover pictures separated by ";".
/// The icon is null when the name is unknown or the sibling is missing.
TUZLITE_EXPORT QIcon getCommonIcon(const QString &names);

/// Fills \a info with the offer for \a privilegeId at \a position. Returns false, and leaves \a info alone, when there
/// is no such offer or the sibling is missing.
TUZLITE_EXPORT bool getPayInfo(const QString &position, const QString &privilegeId, KPrivilegePayInfo &info);

} // namespace KGrantwell
