#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>

namespace vorn::i18n {

/// The user's language, such as "zh_CN": the deployment's "language", else the system's.
VORN_EXPORT QString uiLanguage();

/// The user's language, then the one to fall back on.
VORN_EXPORT QStringList uiLanguages();

enum class Order { PreferredFirst, PreferredLast };

/// The folders below a "mui" folder that apply to the user: uiLanguages() and "default".
VORN_EXPORT QStringList languages(Order order = Order::PreferredFirst);

} // namespace vorn::i18n
