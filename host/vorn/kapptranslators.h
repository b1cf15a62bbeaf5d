#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace vorn {

/// The translations installed in the application, in named sets. The application object owns it.
class VORN_EXPORT KAppTranslators
{
public:
    KAppTranslators() = default;
    Q_DISABLE_COPY_MOVE(KAppTranslators)

    /// Installs \a files from the language folders of the "mui" folder \a name, replacing the set of that name. Returns
    /// a line for each file of those names that could not be read, such as "<path>: not a regular file"; a missing
    /// file is none.
    QStringList installTranslation(const QString &name, const QStringList &files);
    /// Installs \a files from the "mui" folder beside the library that holds \a address, as installTranslation().
    QStringList installPluginTranslation(const QString &name, const QStringList &files, const void *address);
    void uninstallTranslation(const QString &name);

    /// Whether the set translates into \a language, a folder name below "mui": one of i18n::languages(), the folders
    /// that every installation looks in, whether or not it finds a file there.
    bool hasTranslator(const QString &language) const;

    /// What stands under the name of a file in a language folder.
    struct LanguageFile
    {
        /// "<muiFolder>/<language>/<file>".
        QString name;
        /// Where to read it: a regular file, or a link to one, inside the package. Empty when there is nothing to read.
        QString path;
        /// Why what stands under the name cannot be read, as "not a regular file"; empty when it can be, or when
        /// nothing stands there.
        QString problem;
    };
    /// \a file in the folder of \a language below the "mui" folder \a muiFolder. One that leads out of the package
    /// that holds that folder, through ".." or a link, is not the package's; a pipe would block its first read.
    static LanguageFile languageFile(const QString &muiFolder, const QString &language, const QString &file);

private:
    QStringList install(const QString &name, const QString &muiFolder, const QStringList &files);

    /// A translation and the bytes that it reads its texts from, which go after it.
    struct Loaded
    {
        QByteArray content;
        QTranslator translator;
    };
    std::map<QString, std::vector<std::unique_ptr<Loaded>>> m_sets;
};

} // namespace vorn
