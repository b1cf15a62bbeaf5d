#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QMap>
#include <QVariantMap>

class KAppRuntimeEnv;

/// One element of a VIP-card configuration: its pictures as they arrive, and what a click on it asks for.
/// It is read anew from each configuration, so that no offer or late picture of an earlier one can linger in it.
class VipCardMaterial
{
public:
    enum Kind { Badge, Button, TitlebarFrame, PanelRing };

    VipCardMaterial() = default;
    VipCardMaterial(Kind kind, const QVariantMap &config);

    /// Whether the configuration has a "mian_card" section with anything in it.
    static bool hasCard(const QVariantMap &config);

    bool isEmpty() const { return m_object.isEmpty(); }

    /// Fetches the pictures for the skin that the app is shown in; \a env may be null. Each is reported to the
    /// receiver's slot onIconDownlodFinished(QString key, QString filePath), which passes it on to takePicture().
    void download(KAppRuntimeEnv *env, QObject *receiver);

    /// Records a picture that download() asked for, failed or not. True when that leaves the element complete.
    bool takePicture(const QString &key, const QString &filePath);
    bool hasPictures() const { return !m_files.isEmpty(); }

    /// The three-state icon of a badge or a button.
    QIcon icon() const;

    /// What a click on a badge or a button hands to the jump action.
    QVariantMap clickMap(KAppRuntimeEnv *env) const;

private:
    QJsonObject pictureUrls(KAppRuntimeEnv *env) const;

    Kind m_kind = Badge;
    QJsonObject m_object;
    QString m_marketingKey;
    QMap<QString, QString> m_expectedFiles;
    QMap<QString, QString> m_files;
};
