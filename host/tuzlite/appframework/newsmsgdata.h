#pragma once

#include <QMap>
#include <QMetaType>
#include <QStringList>
#include <QVariantMap>

namespace AppFrameWork {

/// One notification about an app. Times are in seconds since 1970.
struct VIruVididOvuzNewsMsgData
{
    static constexpr int Caution = 1;   ///< A type; any other is a stop message.
    static constexpr int OnceOnly = -1; ///< A frequency.

    qint64 notifyMsgId = 0;
    int type = Caution;
    int frequency = 0; ///< The least number of days between two showings.
    QString title;
    QStringList targetAppIds;
    QString content;
    bool showCheckbox = true;
    QString btnText;
    qint64 beginTime = 0;
    qint64 endTime = 0;
    QMap<QString, QString> highlightUrls; ///< Words of the content, and the addresses that they link to.
    QStringList imgUrls;
    QVariantMap extra; ///< "appId", once the notification is shown.
};

} // namespace AppFrameWork

Q_DECLARE_METATYPE(AppFrameWork::VIruVididOvuzNewsMsgData)
