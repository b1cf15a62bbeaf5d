#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/skin/kveyskin.h"
#include "support/testmain.h"
#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/config/settings.h"

#include <QDir>
#include <QScopeGuard>

namespace {

/// The skin objects of an independent process, for as long as this lives.
struct IndependentSkin
{
    explicit IndependentSkin(const QString &useSkin = {}, const QVariantMap &processParams = {})
    {
        AppFrameWork::AppStartInfo info;
        info.params["useskin"] = useSkin;
        KFrameworkEnv::instance().setIndependentParam(processParams);
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("quorframe");
        skin = std::make_unique<KVeySkin>(nullptr, info);
        QCoreApplication::setApplicationName(name);
        engine.reset(qApp->findChildren<KSkin *>().last());
    }

    KVeySkin *operator->() const { return skin.get(); }

    std::unique_ptr<KSkin> engine;
    std::unique_ptr<KVeySkin> skin;
};

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

    KSkin *m_host = qApp->findChild<KSkin *>();

private slots:
    void cleanup()
    {
        QFile::remove(TestHome::current().path("devevo/skins/history.ini"));
        m_host->switchSkin("light", true);
    }

    void themesAreThereOnlyWhileAppsRun()
    {
        const auto appHint = [] { return KDrawHelper::getHintFromTheme("Notes", "size"); };
        const auto cleanHint = [] { return KDrawHelper::getHintFromTheme("Notes_Clean", "clean"); };
        const TestHome &home = TestHome::current();
        KVeySkin skin(nullptr, {});
        QSignalSpy changed(&skin, &KVeySkin::skinChanged);

        skin.onFirstAppStarted();
        QVERIFY(skin.installTheme(home.write("notes.qthm", R"({"classes": {"Notes": {"size": 3}}})")));
        skin.addCleanSurfaceTheme(home.write("clean.qthm", R"({"classes": {"Notes_Clean": {"clean": 4}}})"));
        skin.addCleanSurfaceTheme(home.write("broken.qthm", "["));
        QVERIFY(m_host->switchSkin("dark"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(appHint() + cleanHint(), 7);

        skin.onLastAppEnded();
        QVERIFY(m_host->switchSkin("light"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(appHint() + cleanHint(), 0);
        QVERIFY(!m_host->hasSubPackage("quorvane"));

        skin.onFirstAppStarted();
        QCOMPARE(appHint() + cleanHint(), 7);
        QVERIFY(m_host->hasSubPackage("quorvane"));
    }

    void historyRecordsWhatWasAskedFor()
    {
        KVeySkin skin(nullptr, {});
        QVERIFY(!skin.switchSkin("purple", true));
        QVERIFY(skin.switchSkin("dark", false));
        QCOMPARE(m_host->currentUserSkinHistory(), QStringList());
        QVERIFY(!skin.switchSkin("dark", true));
        QVERIFY(skin.switchSkin("light", true));
        QCOMPARE(m_host->currentUserSkinHistory(), QStringList({"light", "dark"}));
    }

    void withoutHostSkinNothingHappens()
    {
        m_host->setParent(nullptr);
        const auto restore = qScopeGuard([this] { m_host->setParent(qApp); });
        KVeySkin skin(nullptr, {});
        skin.onFirstAppStarted();
        QVERIFY(!skin.switchSkin("dark", true));
        QVERIFY(!skin.installTheme(TestHome::current().write("notes.qthm", "{}")));
        QCOMPARE(skin.currentSkinName(), QString());
        QVERIFY(!skin.resourceLoader());
    }

    void independentProcessFollowsTheUsersChoice()
    {
        m_host->addCurrentUserSkinHistory("dark");
        const IndependentSkin skin;
        QCOMPARE(skin->currentSkinName(), "dark");
        QCoreApplication::processEvents();
        m_host->addCurrentUserSkinHistory("light");
        QTRY_COMPARE(skin->currentSkinName(), "light");
    }

    void unswitchableProcessStaysLight()
    {
        m_host->addCurrentUserSkinHistory("dark");
        const IndependentSkin skin({}, {{"switchskin", false}});
        skin->switchSkin("dark", false, true);
        QCOMPARE(skin->currentSkinName(), "light");
    }

    void photoAppFollowsItsSetting()
    {
        vorn::KPluginsSettings("photo").setValue("skin", "Phantom");
        const IndependentSkin skin("PHOTO");
        QCOMPARE(skin->currentSkinName(), "dark");
        QVERIFY(!skin->switchSkin("light", false));
        QVERIFY(skin->switchSkin("light", false, true));

        vorn::KPluginsSettings("photo").remove("skin");
        QVERIFY(!skin->switchSkin("dark", false));
    }

    void cleanSurfacePrefersTheProvidersIcon()
    {
        const QString own = TestHome::current().write("clean/check.svg", "<svg viewBox='0 0 1 1'/>");
        KResourceLoader provider;
        KResourceLoader other;
        provider.addSearchPath(QFileInfo(own).path(), IKResourceLoader::IconPath);
        QWidget plain;
        QWidget clean;
        m_host->regCleanSurfaceArea(&clean);
        QCOMPARE(themeClassNameForSurface(&plain) + '|' + themeClassNameForSurface(new QWidget(&clean)), "|_Clean");

        setCleanIconProvider(&provider);
        clearCleanIconProvider(&other);
        QCOMPARE(loadThemedIcon("check", &clean).name(), own);
        QVERIFY(loadThemedIcon("check", &plain).name().startsWith(':'));
        QVERIFY(!loadThemedIcon("dialogbox_close", &clean).isNull());
        clearCleanIconProvider(&provider);
        QVERIFY(loadThemedIcon("check", &clean).name().startsWith(':'));
    }
};

QUORVANE_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
