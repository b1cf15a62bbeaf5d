#pragma once

#include "vorn/vorn_global.h"

#include <QString>
#include <QVariant>

/// Small facts about the product, most of them from the deployment.
namespace vorn {

VORN_EXPORT QString organization();

namespace info {
/// The suite's version, "a.b.c.d".
VORN_EXPORT QString version();
} // namespace info

namespace product {
/// Whether the suite's programs run each on their own, without a common shell.
VORN_EXPORT bool isIndependentMode();
/// Whether the new-UI platform runs without its shell.
VORN_EXPORT bool isHalyonShelllessMode();
} // namespace product

namespace auth {
/// An entry of the deployment's "productStrings".
VORN_EXPORT QString getStringInfo(const QString &name);
} // namespace auth

namespace gatewise {
/// Whether the deployment's "hiddenEntries" name this entry of the user interface.
VORN_EXPORT bool isEntryNeedHide(const QString &key);
} // namespace gatewise

namespace onlineparams {
/// Reads "group/key" of the deployment's "onlineParams"; an object or an array comes as JSON text.
VORN_EXPORT bool getParam_extra(const QString &group, const QString &key, QVariant &value);
} // namespace onlineparams

} // namespace vorn
