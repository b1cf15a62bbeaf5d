#pragma once

#include "quorvane_global.h"

#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

class QObject;

namespace AppFrameWork {
struct AppInfo;
}

/// Helpers that the whole framework shares. GUI thread only.
class QUORVANE_AUTOTEST_EXPORT KVeyUtil
{
public:
    KVeyUtil() = delete;

    // --- Service pages and links: kveyutil_services.cpp

    /// Empty when the deployment has no feedback service.
    static QString getFeedbackUrl(const QString &productId, const QString &appId, const QString &appName,
                                  bool withReturnPage, const QVariantMap &extraQuery);
    static void openFeedbackUrl(const QString &productId, const QString &appId, const QString &appName,
                                bool inPageBrowser, bool withReturnPage, const QVariantMap &extraQuery);
    static void openReportUrl(const AppFrameWork::AppInfo &info);
    /// Opens an http or https link, through the account when somebody is signed in; any other is dropped silently.
    static void openUrl(const QString &url);
    static void showFeedbackDialog(const QString &source);

    // --- Reports and versions: kveyutil_services.cpp

    /// Only posts telemetry: the caller goes on.
    static void reportFatalError(const char *sourceFile, const char *function, int line, unsigned int errorCode,
                                 const QString &reason);
    /// "a.b.c.d", or empty for a file without a version.
    static QString fileVersion(const QString &path);
    static QString appVersion();

    // --- Files: kveyutil_files.cpp

    /// Lower-case hexadecimal; empty when the file cannot be read.
    static QString fileMd5(const QString &path);
    /// Empty unless the file holds a JSON object. Anything else that is there is reported.
    static QJsonObject readJsonObject(const QString &path);
    /// False for a file that is unreadable, empty or not JSON.
    static bool readJsonMap(const QString &path, QVariantMap &map);
    static void mergeJsonObject(QJsonObject &target, const QJsonObject &overlay);
    /// Tells the log and the user what is wrong with a file, in one line that starts with its path.
    static void reportBadFile(const QString &error);
    /// Splits the name of an existing folder "name_1.2.3.4"; the version is empty when the name has none.
    static QPair<QString, QString> splitNameVersion(const QString &folderPath);

    // --- Desktop shortcuts: kveyutil_files.cpp

    static bool lnkExists(const QString &folder, const QString &name);
    /// Writes a shortcut that opens the app. False, with nothing written, when the icon file is missing.
    static bool createDesktopShortcut(const QString &folder, const QString &appId, const QString &linkName,
                                      const QString &description, const QString &launchParams, const QString &iconPath,
                                      int iconIndex = 0);

    // --- Remote images: kveyutil_images.cpp

    /// Where the image of this address is cached; makes the folder.
    static QString corvixCacheFilePath(const QString &url);
    /// Fetches the image into filePath unless it is there, then queues a call of the receiver's slot
    /// method(QString key, QString filePath), named without its arguments. After a failed download the slot is called
    /// although there is no file; after an empty body, or with neither a file nor an address, it is not called, nor
    /// when something other than a regular file stands under filePath, which is then named on stderr and left as it is.
    static void downloadImage(const QString &key, const QString &url, const QString &filePath, QObject *receiver,
                              const QString &method);
};
