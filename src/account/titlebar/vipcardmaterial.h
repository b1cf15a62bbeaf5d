#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QMap>
#include <QVariantMap>

class KAppRuntimeEnv;

/// The badge or the button of a VIP-card configuration: its pictures, and what a click on it asks for.
/// It is a value read from one configuration, so nothing of an earlier offer can linger in it.
class VipCardMaterial
{
public:
    /// A picture each for the normal, the hovered and the pressed state.
    static constexpr int PictureCount = 3;

    VipCardMaterial() = default;
    static VipCardMaterial badge(const QVariantMap &config);
    static VipCardMaterial button(const QVariantMap &config);

    /// The configuration's "mian_card" section; empty when it is missing or no object.
    static QJsonObject card(const QVariantMap &config);

    /// Has KVeyUtil fetch \a url and report it under \a key to the receiver's slot "onIconDownlodFinished".
    static void download(const QString &key, const QString &url, QObject *receiver);

    bool isEmpty() const { return m_object.isEmpty(); }

    /// The picture addresses by key, for the skin that the app is shown in. \a env may be null.
    QJsonObject pictures(KAppRuntimeEnv *env) const;

    /// The three-state icon made of the downloaded \a files, which are given by picture key.
    QIcon icon(const QMap<QString, QString> &files, const QSize &size) const;

    /// What a click hands to the jump action. \a env may be null; the link then keeps its placeholders.
    QVariantMap clickMap(KAppRuntimeEnv *env) const;

private:
    enum class Kind { Badge, Button };
    VipCardMaterial(Kind kind, const QVariantMap &config);

    Kind m_kind = Kind::Badge;
    QJsonObject m_object;
    QString m_marketingKey;
};

/// Fills in "${platform}", "${csource}" and "${component}", percent-encoded. A link without "${csource}" is not a
/// template and stays as it is, as does any link when \a env is null.
QString expandOperationsLink(QString link, KAppRuntimeEnv *env);
