#include "vorn/kapptranslators.h"

#include "os/modulepath.h"
#include "vorn/i18n.h"
#include "vorn/packages/packagefile.h"

#include <QCoreApplication>
#include <QDir>

namespace vorn {

void KAppTranslators::installTranslation(const QString &name, const QStringList &files)
{
    install(name, name, files);
}

void KAppTranslators::installPluginTranslation(const QString &name, const QStringList &files, const void *address)
{
    install(name, QFileInfo(os::modulePath(address)).path() + "/mui", files);
}

void KAppTranslators::uninstallTranslation(const QString &name)
{
    m_sets.erase(name); // A translator removes itself from the application.
}

bool KAppTranslators::hasTranslator(const QString &language) const
{
    return i18n::languages().contains(language);
}

QString KAppTranslators::languageFile(const QString &muiFolder, const QString &language, const QString &file)
{
    const QString package = QFileInfo(QDir::cleanPath(muiFolder)).path();
    return packagefile::pathInside(package, QDir(muiFolder).filePath(language + '/' + file));
}

void KAppTranslators::install(const QString &name, const QString &muiFolder, const QStringList &files)
{
    uninstallTranslation(name);
    // Qt asks the translator that was installed last first.
    for (const QString &language : i18n::languages(i18n::Order::PreferredLast)) {
        for (const QString &file : files) {
            const QString path = languageFile(muiFolder, language, file + (file.endsWith(".qm") ? "" : ".qm"));
            auto translator = std::make_unique<QTranslator>();
            if (QFileInfo::exists(path) && translator->load(path)
                && QCoreApplication::installTranslator(translator.get()))
                m_sets[name].push_back(std::move(translator));
        }
    }
}

} // namespace vorn
