#include "support/testmain.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QDirIterator>

namespace {

const char Theme[] = R"({
    "palette": { "ink": ["#102030", "#f0e0d0"], "alias": "@ink", "loop": "@loop" },
    "classes": {
        "Base": { "text": "@alias", "text-hover": "#00ff00", "wash": "@ink/20", "size": 7, "bad": "nonsense" },
        "Derived": { "extends": "Base", "background": ["#111111", "#222222"], "border": "@loop" },
        "Derived_Clean": { "background": "#333333" },
        "Circle": { "extends": "Circle" }
    }
})";

QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList files;
    for (QDirIterator it(TestPaths::source(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files.append(it.next());
    return files;
}

QColor middleOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

    KSkin *m_skin = qApp->findChild<KSkin *>();

private slots:
    void init()
    {
        TestHome::current().write("themes/test.qthm", Theme);
        QVERIFY(m_skin->addSubPackage("test", TestHome::current().path("themes")));
        m_skin->switchSkin("light");
    }

    void cleanup() { m_skin->removeSubPackage("test"); }

    void colors_data()
    {
        QTest::addColumn<QString>("themeClass");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        const auto row = [](const char *name, const char *themeClass, const char *property, QColor light, QColor dark) {
            QTest::newRow(name) << QString(themeClass) << QString(property) << light << dark;
        };
        const QColor fallback = Qt::magenta;

        row("inherited reference", "Derived", "text", "#102030", "#f0e0d0");
        row("pair", "Derived", "background", "#111111", "#222222");
        row("opacity", "Base", "wash", "#33102030", "#33f0e0d0");
        row("clean class stays light", "Derived_Clean", "text", "#102030", "#102030");
        row("clean override", "Derived_Clean", "background", "#333333", "#333333");
        row("no colour", "Base", "bad", fallback, fallback);
        row("a number", "Base", "size", fallback, fallback);
        row("circular reference", "Derived", "border", fallback, fallback);
        row("circular inheritance", "Circle", "text", fallback, fallback);
    }

    void colors()
    {
        QFETCH(QString, themeClass);
        QFETCH(QString, property);
        const auto color = [&] {
            return QColor::fromRgba(KDrawHelper::getColorFromTheme(themeClass, property, Qt::magenta).rgba());
        };
        QTEST(color(), "light");
        QVERIFY(m_skin->switchSkin("dark"));
        QTEST(color(), "dark");
    }

    void packagesLayerAndLeave()
    {
        const TestHome &home = TestHome::current();
        const auto size = [] { return KDrawHelper::getHintFromTheme("Derived", "size", -1); };
        QCOMPARE(size(), 7);

        home.write("themes/app.qthm", "{}");
        home.write("themes/app/one.qthm", R"({"classes": {"Base": {"size": 9}}})");
        QVERIFY(m_skin->addSubPackage("app_variant", home.path("themes")));
        QCOMPARE(size(), 9);
        QCOMPARE(KDrawHelper::getColorFromTheme("Base", "text"), QColor("#102030"));

        home.write("themes/app/broken.qthm", "{\n\"classes\": ]");
        QVERIFY(!m_skin->addSubPackage("app_variant", home.path("themes")));
        QVERIFY(home.log().contains("broken.qthm:2:"));
        QCOMPARE(size(), 9);

        m_skin->removeSubPackage("app_variant");
        QCOMPARE(size(), 7);
        QVERIFY(!m_skin->addSubPackage("missing", home.path("themes")));
    }

    void iconsFollowSkinAndSurface()
    {
        const TestHome &home = TestHome::current();
        const QByteArray svg = "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='%1'/></svg>";
        const QString line = home.write("line.svg", QString(svg).arg("currentColor").toUtf8());
        QWidget clean;
        m_skin->regCleanSurfaceArea(&clean);
        const QIcon plain = KDrawHelper::loadIcon(line);
        const QIcon onClean = KDrawHelper::loadIcon(line, new QWidget(&clean));
        const QIcon named = KDrawHelper::loadIcon(home.write("named.svg", QString(svg).arg("var(--ink)").toUtf8()));
        const QColor light = middleOf(plain);
        QCOMPARE(middleOf(named), QColor("#102030"));

        m_skin->switchSkin("dark");
        QVERIFY(middleOf(plain).lightness() > light.lightness());
        QCOMPARE(middleOf(onClean), light);
        QCOMPARE(middleOf(named), QColor("#f0e0d0"));
        QCOMPARE(middleOf(KDrawHelper::tintedIcon(plain, Qt::red)), QColor(Qt::red));

        QVERIFY(!KDrawHelper::loadIcon("dialogbox_close").isNull());
        for (const QString &unknown : {QString(), QString("nothing"), QString("../icons/check"), home.path("gone.png"),
                                       home.write("text.png", "text"), home.write("text.svg", "text")})
            QVERIFY2(KDrawHelper::loadIcon(unknown).isNull(), qPrintable(unknown));
    }

    // The title bar, the host's app list and the dialogs draw an app's icon through the same loader. A vector icon has
    // no pixels to fear, whatever size it declares and whatever its file's name says.
    void drawsHugeVectorIconsAtTheSizeShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("svg") << "huge.svg";
        QTest::newRow("svg named as an ico") << "huge.ico";
        QTest::newRow("svg without a suffix") << "huge";
    }
    void drawsHugeVectorIconsAtTheSizeShown()
    {
        QFETCH(QString, name);
        const QString path =
            TestHome::current().write(name, "<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='50000'>"
                                            "<rect width='100000' height='50000' fill='#ff0000'/></svg>");
        const QIcon icon = KDrawHelper::loadIcon(path);
        QVERIFY(!icon.isNull());
        const QImage drawn = icon.pixmap(QSize(32, 32)).toImage();
        QVERIFY(drawn.width() <= 32 && drawn.height() <= 32);
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::red));
    }

    /// A misspelt name would otherwise show only as a wrong colour somewhere.
    void shippedResourcesAreSound()
    {
        std::vector<std::unique_ptr<KThemeLoader>> loaders;
        for (const QString &file : filesBelow("res", "*.qthm") + filesBelow("host", "*.qthm")) {
            loaders.push_back(std::make_unique<KThemeLoader>());
            QVERIFY2(loaders.back()->setupXml(file), qPrintable(file));
            KTheme::instance().addThemeLoader(file, loaders.back().get());
        }
        QVERIFY(!loaders.empty());

        QStringList faults;
        const KTheme &theme = KTheme::instance();
        for (const auto &loader : loaders) {
            for (auto type = loader->classes().begin(); type != loader->classes().end(); ++type) {
                for (auto it = type->begin(); it != type->end(); ++it) {
                    const QVariant value = theme.value(type.key(), it.key());
                    const bool resolves = value.isValid() && !value.toList().contains(QVariant());
                    if (it.key() == "extends" ? !theme.hasClass(it->toString()) : !resolves)
                        faults.append(type.key() + '/' + it.key());
                }
            }
        }
        for (const QString &path : filesBelow("res", "*.svg")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = file.readAll();
            for (auto names = QRegularExpression(R"(var\(--(.*?)\))").globalMatch(source); names.hasNext();) {
                if (const QString name = names.next().captured(1); !KDrawHelper::paletteColor(name).isValid())
                    faults.append(path + ": " + name);
            }
            if (KDrawHelper::loadIcon(path).isNull())
                faults.append(path);
        }
        QCOMPARE(faults.join(' '), "");
    }
};

QUORVANE_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
