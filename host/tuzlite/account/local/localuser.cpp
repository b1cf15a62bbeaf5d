#include "tuzlite/account/local/localuser.h"

#include "vorn/dirs.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace {

// Ids are texts, but a number is an easy slip in a file that is written by hand.
QString text(const QJsonValue &value)
{
    return value.toVariant().toString();
}

/// One to eighteen ASCII digits, so that the id also fits a 64-bit number.
bool isDecimalId(const QString &id)
{
    constexpr int MaxDigits = 18;
    return !id.isEmpty() && id.size() <= MaxDigits
           && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

QDateTime dateTime(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

} // namespace

LocalUser::LocalUser(const QJsonObject &record)
{
    if (record.isEmpty())
        return;
    if (const QString id = text(record["id"]); isDecimalId(id)) {
        m_id = id;
        m_record = record;
    }
}

AccountUserInfo LocalUser::info() const
{
    const QString avatar = m_record["avatar"].toString();
    return {text(m_record["companyId"]), m_record["name"].toString(), m_id,
            avatar.isEmpty() ? QString() : QDir(vorn::dirs::tandrelHome()).absoluteFilePath(avatar)};
}

QString LocalUser::loginMode() const
{
    return m_record["loginMode"].toString();
}

QVector<int> LocalUser::memberIds() const
{
    QVector<int> ids;
    const QJsonArray entries = m_record["memberIds"].toArray();
    for (const QJsonValue &entry : entries)
        ids.append(entry.toVariant().toInt());
    return ids;
}

QMap<QString, MerchandiseInfo> LocalUser::purchases() const
{
    QMap<QString, MerchandiseInfo> purchases;
    const QJsonArray entries = m_record["purchases"].toArray();
    for (const QJsonValue &entry : entries) {
        const QString type = text(entry["type"]);
        purchases[type] = {type, entry["skuKey"].toString(), entry["name"].toString(), dateTime(entry["since"]),
                           dateTime(entry["expires"])};
    }
    return purchases;
}

pelacct::PrivilegeMap LocalUser::privileges() const
{
    pelacct::PrivilegeMap privileges;
    const QJsonObject entries = m_record["privileges"].toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonValue entry = it.value();
        privileges[it.key()] = {entry["value"].toVariant().toLongLong(), entry["consumed"].toVariant().toLongLong(),
                                true, dateTime(entry["expires"])};
    }
    return privileges;
}

QVariantList LocalUser::privilegeIds() const
{
    return m_record["privilegeIds"].toArray().toVariantList();
}

bool LocalUser::hasUserType(const QString &type) const
{
    return m_record["userTypes"].toArray().contains(type);
}

bool LocalUser::isPayBlocked() const
{
    return m_record["payBlocked"].toBool();
}

bool LocalUser::hasSameProfile(const LocalUser &other) const
{
    return hasSameValues(other, {"name", "avatar", "companyId", "loginMode"});
}

bool LocalUser::hasSameEntitlements(const LocalUser &other) const
{
    return hasSameValues(other, {"memberIds", "purchases", "privileges", "privilegeIds", "userTypes"});
}

bool LocalUser::hasSameValues(const LocalUser &other, std::initializer_list<const char *> keys) const
{
    return std::all_of(keys.begin(), keys.end(), [&](const char *key) { return m_record[key] == other.m_record[key]; });
}

void LocalUser::addPurchase(const MerchandiseInfo &purchase)
{
    QJsonArray entries;
    const QJsonArray earlier = m_record.value("purchases").toArray();
    for (const QJsonValue &entry : earlier) {
        if (text(entry["type"]) != purchase.type)
            entries.append(entry);
    }
    entries.append(QJsonObject{{"type", purchase.type},
                               {"skuKey", purchase.skuKey},
                               {"name", purchase.name},
                               {"since", purchase.effectTime.toUTC().toString(Qt::ISODate)},
                               {"expires", purchase.expireTime.toUTC().toString(Qt::ISODate)}});
    m_record["purchases"] = entries;

    // The numbered memberships are member ids too.
    if (const int memberId = purchase.type.toInt(); memberId && !memberIds().contains(memberId))
        m_record["memberIds"] = m_record.value("memberIds").toArray() + memberId;
}

bool LocalUser::consumePrivilege(const QString &id, qint64 amount)
{
    const pelacct::_PrivilegeInfo privilege = privileges().value(id);
    if (amount <= 0 || amount > privilege.value - privilege.consumed)
        return false;
    QJsonObject entries = m_record.value("privileges").toObject();
    QJsonObject entry = entries.value(id).toObject();
    entry["consumed"] = privilege.consumed + amount;
    entries[id] = entry;
    m_record["privileges"] = entries;
    return true;
}
