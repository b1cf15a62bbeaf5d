#pragma once

#include "tuzlite/account/accounttypes.h"

#include <QJsonObject>
#include <QVector>

/// One entry of "users" in the accounts file.
class LocalUser
{
public:
    explicit LocalUser(const QJsonObject &record = {});

    /// Whether the entry has a decimal id. An invalid user stands for nobody, and has nothing.
    bool isValid() const { return !m_id.isEmpty(); }
    QString id() const { return m_id; }
    QJsonObject record() const { return m_record; }

    AccountUserInfo info() const;
    QString loginMode() const;
    QVector<int> memberIds() const;
    /// By their type.
    QMap<QString, MerchandiseInfo> purchases() const;
    pelacct::PrivilegeMap privileges() const;
    QVariantList privilegeIds() const;
    bool hasUserType(const QString &type) const;
    bool isPayBlocked() const;

    bool hasSameProfile(const LocalUser &other) const;
    bool hasSameEntitlements(const LocalUser &other) const;

    /// Replaces any earlier purchase of the same type.
    void addPurchase(const MerchandiseInfo &purchase);
    /// False when less than the amount is left.
    bool consumePrivilege(const QString &id, qint64 amount);

private:
    bool hasSameValues(const LocalUser &other, std::initializer_list<const char *> keys) const;

    QString m_id;
    QJsonObject m_record;
};
