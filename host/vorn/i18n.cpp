#include "vorn/i18n.h"

#include "vorn/config/deployment.h"

#include <QLocale>

namespace vorn::i18n {

static const char FallbackLanguage[] = "en_US";

QString uiLanguage()
{
    if (const QString configured = deployment::value("language").toString(); !configured.isEmpty())
        return configured;
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? FallbackLanguage : system.name();
}

QStringList uiLanguages()
{
    QStringList names = {uiLanguage(), FallbackLanguage};
    names.removeDuplicates();
    return names;
}

QStringList languages(Order order)
{
    QStringList names = uiLanguages() << "default";
    if (order == Order::PreferredLast)
        std::reverse(names.begin(), names.end());
    return names;
}

} // namespace vorn::i18n
