#include "vorn/kapptranslators.h"

#include "os/modulepath.h"
#include "os/regularfile.h"
#include "vorn/i18n.h"
#include "vorn/packages/packagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

KAppTranslators::LanguageFile KAppTranslators::languageFile(const QString &muiFolder, const QString &language,
                                                            const QString &file)
{
    const QString package = QFileInfo(QDir::cleanPath(muiFolder)).path();
    const QString named = QDir(muiFolder).filePath(language + '/' + file);
    const QFileInfo info(named);
    if (!info.exists() && !info.isSymLink())
        return {named, {}, {}};
    const QString inside = packagefile::pathInside(package, named);
    if (inside.isEmpty())
        return {named, {}, "leads out of the package"};
    if (!info.exists())
        return {named, {}, {}};
    if (!info.isFile())
        return {named, {}, "not a regular file"};
    return {named, inside, {}};
}

QStringList KAppTranslators::install(const QString &name, const QString &muiFolder, const QStringList &files)
{
    uninstallTranslation(name);
    QStringList unread;
    // Qt asks the translator that was installed last first.
    for (const QString &language : i18n::languages(i18n::Order::PreferredLast)) {
        for (const QString &file : files) {
            // A file out of the package is not the package's, and what is no regular file is named rather than read.
            const LanguageFile found = languageFile(muiFolder, language, file.endsWith(".qm") ? file : file + ".qm");
            if (!found.problem.isEmpty()) {
                unread << found.name + ": " + found.problem;
                continue;
            }
            if (found.path.isEmpty())
                continue;
            // Read once and kept: a translator that Qt loads by path maps the file, and reads each text from it for as
            // long as the process lives, so a file written over in place, as a build or a copy does, would change the
            // texts from then on, or end the process with a bus error when it shrinks.
            auto loaded = std::make_unique<Loaded>();
            QFile content(found.path);
            if (!os::openRegularFile(content) || (loaded->content = content.readAll()).isEmpty()
                || !loaded->translator.load(reinterpret_cast<const uchar *>(loaded->content.constData()),
                                            int(loaded->content.size())))
                unread << found.name + ": not a translation file";
            else if (QCoreApplication::installTranslator(&loaded->translator))
                m_sets[name].push_back(std::move(loaded));
        }
    }
    return unread;
}

} // namespace vorn
