#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QVariantMap>

namespace AppFrameWork {

/// An app's configuration: its meta.json, overlaid by that of the user's language. A missing key reads as invalid,
/// false or empty.
class TUZLITE_EXPORT IKAppMetaData
{
public:
    virtual ~IKAppMetaData() = default;

    virtual QString iconTitle() const = 0;
    virtual QString iconAbout() const = 0;
    virtual QString author() const = 0;
    virtual QString category() const = 0;
    virtual QString applicationName() const = 0;
    virtual QString payCsource() const = 0;
    virtual QString payConfig() const = 0;
    virtual bool maximize() const = 0;
    virtual bool minimize() const = 0;
    virtual bool assistantMenu() const = 0;
    virtual bool userCenter() const = 0;
    virtual bool autoCookies() const = 0;
    virtual bool resize() const = 0;
    virtual bool ignoreScrollBar() const = 0;

    virtual QVariant value(const QString &key) const = 0;
    virtual bool boolValue(const QString &key) const = 0;
    virtual QString stringValue(const QString &key) const = 0;
    virtual bool contains(const QString &key) const = 0;
    virtual const QVariantMap &data() const = 0;
};

} // namespace AppFrameWork
