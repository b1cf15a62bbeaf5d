#include "vorn/kapptranslators.h"

#include "os/modulepath.h"
#include "vorn/i18n.h"
#include "vorn/packages/packagefile.h"

#include <QCoreApplication>
#include <QDir>

namespace vorn {

QStringList KAppTranslators::installTranslation(const QString &name, const QStringList &files)
{
    return install(name, name, files);
}

QStringList KAppTranslators::installPluginTranslation(const QString &name, const QStringList &files,
                                                      const void *address)
{
    return install(name, QFileInfo(os::modulePath(address)).path() + "/mui", files);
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

QStringList KAppTranslators::install(const QString &name, const QString &muiFolder, const QStringList &files)
{
    uninstallTranslation(name);
    QStringList unread;
    // Qt asks the translator that was installed last first.
    for (const QString &language : i18n::languages(i18n::Order::PreferredLast)) {
        for (const QString &file : files) {
            const QString qm = file.endsWith(".qm") ? file : file + ".qm";
            const QString named = QDir(muiFolder).filePath(language + '/' + qm);
            const QString path = languageFile(muiFolder, language, qm);
            const QFileInfo info(named);
            if (!info.exists() && !info.isSymLink())
                continue;
            // QTranslator passes over what is no regular file without a word, and reads a file out of the package.
            auto translator = std::make_unique<QTranslator>();
            if (path.isEmpty())
                unread << named + ": leads out of the package";
            else if (!info.exists())
                continue;
            else if (!info.isFile())
                unread << named + ": not a regular file";
            else if (!translator->load(path))
                unread << named + ": not a translation file";
            else if (QCoreApplication::installTranslator(translator.get()))
                m_sets[name].push_back(std::move(translator));
        }
    }
    return unread;
}

} // namespace vorn
