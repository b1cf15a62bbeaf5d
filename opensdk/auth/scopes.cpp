/*
 * Maps API methods to the scope they need, and scopes to their names and texts. Constant rows hold
 * the data, and the public functions pick one field of a row through column(). An unknown scope
 * gives a null pointer there, which ends as an empty string or, in isKnownScope(), as false.
 */
#include "opensdk/auth/scopes.h"

#include <QCoreApplication>
#include <QHash>

namespace opensdk {
namespace {

// The key and the telemetry name are handed out as they stand; the other fields are source texts,
// translated at each lookup.
struct Scope
{
    const char *key;
    const char *telemetryName;
    const char *description;
    const char *title;
    const char *listName;
};

// The context "QObject" in these marks must match the one in translatedColumn(), or the
// translation is not found and the English text appears.
constexpr Scope UserInfo{
    "scope.userInfo",
    "account",
    QT_TRANSLATE_NOOP("QObject", "want to get your nickname,avatar,sex info"),
    QT_TRANSLATE_NOOP("QObject", "Velto basic user information"),
    QT_TRANSLATE_NOOP("QObject", "userinfo"),
};
constexpr Scope CloudDrive{
    "scope.cloudDrive",
    "cloudDrive",
    QT_TRANSLATE_NOOP("QObject", "want to access your cloudDrive"),
    QT_TRANSLATE_NOOP("QObject", "To store documents and user data"),
    QT_TRANSLATE_NOOP("QObject", "cloudDrive"),
};
constexpr Scope LocalFile{
    "scope.localFile",
    "localFile",
    QT_TRANSLATE_NOOP("QObject", "To access your local files"),
    QT_TRANSLATE_NOOP("QObject", "File Access"),
    QT_TRANSLATE_NOOP("QObject", "LocalFileAccess"),
};

// The member pointer chooses the field: "scope.localFile" with &Scope::title gives "File Access".
// The loop runs over copies of the rows, but the result points to a string literal and so outlives
// them.
const char *column(const QString &key, const char *Scope::*field)
{
    for (const Scope &scope : {UserInfo, CloudDrive, LocalFile}) {
        if (key == scope.key)
            return scope.*field;
    }
    return nullptr;
}

QString translatedColumn(const QString &key, const char *Scope::*field)
{
    return QCoreApplication::translate("QObject", column(key, field));
}

} // namespace

QString methodScopes(const QString &method)
{
    // A scope named here needs a row that column() searches, or its texts come out empty.
    static const QHash<QString, QString> scopes{
        {"getUserInfo", UserInfo.key},     {"uploadFileToCloudDrive", CloudDrive.key},
        {"openCloudFile", CloudDrive.key}, {"getLocalFileInfo", LocalFile.key},
        {"readLocalFile", LocalFile.key},
    };
    // "readLocalFile" gives "scope.localFile"; a method that is not listed gives an empty string.
    return scopes.value(method);
}

bool isKnownScope(const QString &scope)
{
    return column(scope, &Scope::key) != nullptr;
}

QString scopeTelemetryName(const QString &scope)
{
    return column(scope, &Scope::telemetryName);
}

QString scopeDescription(const QString &scope)
{
    return translatedColumn(scope, &Scope::description);
}

QString scopeTitle(const QString &scope)
{
    return translatedColumn(scope, &Scope::title);
}

QString scopeListName(const QString &scope)
{
    return translatedColumn(scope, &Scope::listName);
}

} // namespace opensdk
