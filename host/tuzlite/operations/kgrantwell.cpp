/*
 * Posts telemetry events for the collect functions, and forwards the two getters to functions
 * looked up by name in the sibling library grantwell.
 */
#include "tuzlite/operations/kgrantwell.h"

#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/packages/siblinglibrary.h"

namespace KGrantwell {

using GetCommonIcon = void (*)(const QString &names, QIcon *icon);
using GetPayInfo = bool (*)(const QString &position, const QString &privilegeId, KPrivilegePayInfo *info);

void collectCorvixShow(const QString &code, const QMap<QString, QString> &fields)
{
    TelemetryFields all = fields;
    // Inserted after the copy, so the argument wins over a "code" among the caller's fields.
    all.insert("code", code);
    KDcInfoC::instance()->postGeneralEvent("corvix_show", all);
}

void collectCorvixClicked(const QString &code, const QString &buttonName, const QMap<QString, QString> &fields)
{
    TelemetryFields all = fields;
    all.insert("code", code);
    all.insert("button_name", buttonName);
    KDcInfoC::instance()->postGeneralEvent("corvix_click", all);
}

QIcon getCommonIcon(const QString &names)
{
    QIcon icon;
    // The name is the only link to the library's function: the compiler cannot check that its
    // signature still matches the alias.
    if (const auto load = vorn::SiblingLibrary("grantwell").resolve<GetCommonIcon>("GetCommonIcon"))
        load(names, &icon);
    return icon;
}

bool getPayInfo(const QString &position, const QString &privilegeId, KPrivilegePayInfo &info)
{
    const auto find = vorn::SiblingLibrary("grantwell").resolve<GetPayInfo>("GetPayInfo");
    // When the function is not found, the call is skipped and info keeps its values.
    return find && find(position, privilegeId, &info);
}

} // namespace KGrantwell
