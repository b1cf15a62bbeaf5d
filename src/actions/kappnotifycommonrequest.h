#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/newsmsgdata.h"

#include <QObject>

class QNetworkAccessManager;

/// Fetches the notifications that are due for an app: meant for it, current, and not read too recently.
class QUORVANE_EXPORT KAppNotifyCommonRequest : public QObject
{
    Q_OBJECT

public:
    explicit KAppNotifyCommonRequest(const QString &appId, QObject *parent = nullptr);

    /// Returns at once; onGetNotifyConfigDone() follows, whatever happens.
    void getAppNotifyConfig();

signals:
    /// \a ok is true exactly when there are messages.
    void onGetNotifyConfigDone(bool ok, const QList<AppFrameWork::VIruVididOvuzNewsMsgData> &messages);

private:
    void finish(const QByteArray &body);
    bool isDue(const AppFrameWork::VIruVididOvuzNewsMsgData &message) const;
    static QString genReadStatusIniFilePath();
    static qint64 getCurTimeSeconds();

    QNetworkAccessManager *m_network = nullptr;
    const QString m_appId;
};
