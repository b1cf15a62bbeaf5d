/*
 * Gives typed access to an app's configuration, which is held as one map. The named getters look
 * their key up at each call, so they see a setValue() or merge() at once. A missing key is no
 * error: it reads as an empty string or false, and contains() tells it from a stored empty value.
 */
#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/ikappmetadata.h"

#include <QObject>

namespace AppFrameWork {

/// An app's configuration map. The package wrapper owns it and alone changes it.
class QUORVANE_AUTOTEST_EXPORT KAppMetaData : public QObject, public IKAppMetaData
{
public:
    explicit KAppMetaData(const QVariantMap &configuration, QObject *parent = nullptr);

    QString iconTitle() const override { return stringValue("icon_title"); }
    QString iconAbout() const override { return stringValue("icon_about"); }
    QString author() const override { return stringValue("author"); }
    QString category() const override { return stringValue("category"); }
    QString applicationName() const override { return stringValue("applicationName"); }
    // Read from the nested map "payargs", not from the top level: {"payargs": {"csource": "x"}}
    // gives "x".
    QString payCsource() const override { return payArgument(QStringLiteral("csource")); }
    QString payConfig() const override { return payArgument(QStringLiteral("payconfig")); }
    bool maximize() const override { return boolValue("maximize"); }
    bool minimize() const override { return boolValue("minimize"); }
    bool assistantMenu() const override { return boolValue("assistantMenu"); }
    bool userCenter() const override { return boolValue("userCenter"); }
    bool autoCookies() const override { return boolValue("autoCookies"); }
    bool resize() const override { return boolValue("resize"); }
    bool ignoreScrollBar() const override { return boolValue("ignoreScrollBar"); }

    QVariant value(const QString &key) const override { return m_data.value(key); }
    // Follows QVariant's conversion: the strings "", "0" and "false" are false, any other string,
    // even "no", is true.
    bool boolValue(const QString &key) const override { return value(key).toBool(); }
    QString stringValue(const QString &key) const override { return value(key).toString(); }
    bool contains(const QString &key) const override { return m_data.contains(key); }
    // A reference to the live map: it shows later changes and is valid only as long as this
    // object.
    const QVariantMap &data() const override { return m_data; }

    // Unlike merge(), replaces the value whatever its type, and a nested map as a whole.
    void setValue(const QString &key, const QVariant &value) { m_data.insert(key, value); }
    /// Lays \a patch over the map, descending into maps. A value never changes its type: such an entry is dropped.
    void merge(const QVariantMap &patch);

private:
    QString payArgument(const QString &key) const;

    QVariantMap m_data;
};

} // namespace AppFrameWork
