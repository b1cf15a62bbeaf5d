// Part of KFrameworkEnv: the skin, the translations, the themes and icons of packages, and the script object.

#include "infrastructure/runtime/kframeworkenv.h"

#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/skin/kresourcefiles.h"
#include "tuzlite/skin/kresourceloader.h"
#include "vorn/dirs.h"
#include "vorn/i18n.h"
#include "vorn/kapptranslators.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char ResourceName[] = "quorframe";

vorn::KAppTranslators *translators()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->translator() : nullptr;
}

bool isUsableFolder(const QString &dir)
{
    return !dir.isEmpty() && dir != "/" && dir != "\\";
}

/// The files "<dir><language>/<fileName>" that can be read, in the order of \a languages, of the languages that the
/// application translates into.
struct LanguageFiles
{
    QStringList paths;
    /// Whether every file of those names could be read: one that is missing is fine, one that cannot be is not.
    bool readable = true;
};

/// A pipe of such a name would block the launch on its first read, so only regular files count, and only those that
/// stay in the package of the folder \a dir; each other one is reported. Nothing, when the call that asks must fail:
/// \a dir is no folder of a package, or \a languages is empty. An application without translations has no language
/// to look in, and the call succeeds with no files.
std::optional<LanguageFiles> languageFiles(const QString &dir, const QString &fileName, const QStringList &languages)
{
    if (!isUsableFolder(dir))
        return std::nullopt;
    const vorn::KAppTranslators *set = translators();
    if (!set)
        return LanguageFiles();
    if (languages.isEmpty())
        return std::nullopt;
    LanguageFiles files;
    for (const QString &language : languages) {
        if (!set->hasTranslator(language))
            continue;
        const vorn::KAppTranslators::LanguageFile file = vorn::KAppTranslators::languageFile(dir, language, fileName);
        if (!file.problem.isEmpty()) {
            KVeyUtil::reportBadFile(file.name + ": " + file.problem);
            files.readable = false;
        } else if (!file.path.isEmpty()) {
            files.paths << file.path;
        }
    }
    return files;
}

} // namespace

void KFrameworkEnv::init(const AppFrameWork::AppStartInfo &info)
{
    if (m_initialised)
        return;
    m_skin = new KVeySkin(qApp, info);
    _installSkin();
    loadIconResource(moduleDirPath().absoluteFilePath("mui/"), ResourceName);
    installFrameTranslator();
    initJsApi();
    m_initialised = true;
}

KVeySkin *KFrameworkEnv::getSkin() const
{
    return m_skin;
}

void KFrameworkEnv::_installSkin()
{
    if (!m_skin)
        return;
    if (IKResourceLoader *loader = m_skin->resourceLoader()) {
        QStringList folders = {":/icons_svg/logo/", ":/icons_svg/16x16/", ":/icons_svg/24x24/", ":/icons_svg/other/",
                               ":/"};
        if (m_independent)
            folders << ":/marrowdesign/"
                    << ":/marrowdesign/8x8/";
        for (const QString &folder : qAsConst(folders))
            loader->addSearchPath(folder, IKResourceLoader::IconPath);
    }
    m_skin->installFrameworkPackage();

    const auto themeFile = [](const QString &name) {
        return moduleDirPath().absoluteFilePath("mui/default/theme/" + name + ".qthm");
    };
    const auto installIfPresent = [this](const QString &file) {
        const bool present = QFileInfo::exists(file);
        if (present)
            m_skin->installTheme(file);
        return present;
    };

    if (!installIfPresent(themeFile(ResourceName)))
        return;
    for (const char *name : {"palette", "theme-palette", "quorvane", "quorpanel"}) {
        if (const QString file = themeFile(QString("cleansurface/") + name); !m_independent && QFileInfo::exists(file))
            m_skin->addCleanSurfaceTheme(file);
    }
    if (installIfPresent(themeFile("opalsdk")) && m_independent)
        installIfPresent(vorn::dirs::resources() + "/res/themes/marrowdesign.qthm");
}

void KFrameworkEnv::installFrameTranslator()
{
    if (vorn::KAppTranslators *set = translators())
        set->installPluginTranslation("quorvane", {ResourceName}, ResourceName);
}

void KFrameworkEnv::initJsApi()
{
    if (const auto factory = RuntimeCollaborators::instance().appFrameWorkScriptObject)
        KVeltoExtentionAPIMgr::getInstance()->registerExtension("AppFrameWork", factory);
}

bool KFrameworkEnv::installPluginTranslator(const QString &name, const QString &file)
{
    vorn::KAppTranslators *set = translators();
    const QStringList unread = set ? set->installTranslation(name, {file + ".qm"}) : QStringList();
    for (const QString &problem : unread)
        KVeyUtil::reportBadFile(problem);
    return unread.isEmpty();
}

void KFrameworkEnv::unregisterTranslator(const QString &name)
{
    if (vorn::KAppTranslators *set = translators())
        set->uninstallTranslation(name);
}

bool KFrameworkEnv::installPluginTheme(const QString &dir, const QString &name)
{
    return installPluginTheme(dir, name, vorn::i18n::languages());
}

bool KFrameworkEnv::installPluginTheme(const QString &dir, const QString &name, const QStringList &languages)
{
    std::optional<LanguageFiles> files = languageFiles(dir, "theme/" + name + ".qthm", languages);
    if (!files)
        return false;
    // Of two themes the later wins, so the preferred language goes last.
    std::reverse(files->paths.begin(), files->paths.end());
    const bool installed = std::all_of(files->paths.begin(), files->paths.end(),
                                       [this](const QString &file) { return m_skin && m_skin->installTheme(file); });
    return installed && files->readable;
}

bool KFrameworkEnv::loadIconResource(const QString &dir, const QString &name)
{
    return loadIconResource(dir, name, vorn::i18n::languages());
}

bool KFrameworkEnv::loadIconResource(const QString &dir, const QString &name, const QStringList &languages)
{
    const std::optional<LanguageFiles> files = languageFiles(dir, name + ".data", languages);
    if (!files)
        return false;
    bool registered = true;
    // Of two resources the earlier wins.
    for (const QString &file : files->paths) {
        if (!m_iconResources->add(file)) {
            KVeyUtil::reportBadFile(file + ": not a resource file");
            registered = false;
        }
    }
    return registered && files->readable;
}
