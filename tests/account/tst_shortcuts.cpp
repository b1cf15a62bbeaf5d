/*
 * Checks the files that the desktop integration writes, replaces or refuses: shortcuts, their icon
 * copies, pinned entries and downloaded images, and also the hashing of files. init() moves the
 * user's folders into the test's home, so the functions under test work on a desktop that begins
 * empty. Tests either call KVeyUtil and the shell helpers directly or click the menu entry through
 * clickCreate(), then read the results back with os::readShortcut() and QImageReader. Several put
 * a named pipe where a file is expected, to see that it is reported and kept.
 */
#include "accounthost.h"

#include "actions/shellhelpers.h"
#include "infrastructure/util/kveyutil.h"
#include "os/shortcut.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"

#include <QBuffer>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// The buffer needs no open() of its own, since saving an image opens a closed device for writing.
QByteArray picture(const char *format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// Returns an empty string for a valid file and the validator's output otherwise, so a failed
// comparison prints the reason. A validator that cannot be started also counts as a failure.
QString validate(const QString &desktopFile)
{
    QProcess validator;
    validator.start("desktop-file-validate", {desktopFile});
    const bool valid = validator.waitForFinished() && validator.exitCode() == 0;
    return valid ? QString() : "invalid: " + validator.readAllStandardOutput();
}

} // namespace

#include <QImageReader>

class TestShortcuts : public QObject
{
    Q_OBJECT

    TestHome &home = TestHome::current();
    // Initialised from home, which therefore has to be declared before it.
    const QString desktop = home.path("user/Desktop");

    // Hidden files are included so that a leftover whose name begins with a dot is counted too.
    QStringList desktopFiles() const { return QDir(desktop).entryList(QDir::Files | QDir::Hidden); }

    // Returns the text of the toast that the click produced, or an empty string if there was none.
    // Older toasts are deleted first, or the text of an earlier click could be found instead. The
    // toast is looked up without waiting, so it has to appear while the event is being handled.
    static QString clickCreate(const RunningApp &app, bool hideToast = false)
    {
        qDeleteAll(app.window()->findChildren<KLiteToastWidget *>());
        app.env()->transferEvent("ContainerEvent", {{"event", "CreateLnkClicked"}, {"hideToast", hideToast}});
        const auto *toast = app.find<KLiteToastWidget>();
        return toast ? toast->text() : QString();
    }

private slots:
    void init()
    {
        QDir(home.path("user")).removeRecursively();
        // Programs started by the tests inherit these variables and so use the same folders.
        qputenv("HOME", QFile::encodeName(home.path("user")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path("user/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path("user/config")));
        // If the desktop were still elsewhere, this fails and Qt Test skips the test function, so
        // nothing is written to a real desktop.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), desktop);
    }

    void hostileTextStaysInItsPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("parent folder") << "../../escape";
        // Written unescaped, the second line would become an Exec entry of its own.
        QTest::newRow("line break") << "a\nExec=/bin/false";
        QTest::newRow("shell characters") << R"( "q" `id` $HOME \n \ %f 'x' ;&|)";
        // 300 characters of three bytes each make 900 bytes in UTF-8, while a file name on common
        // Linux file systems may have 255.
        QTest::newRow("too long") << QString(300, QChar(0x4e2d));
    }
    // Uses the same text as app id, name and description, and checks that the shortcut remains one
    // valid file in the desktop folder that gives the text back unchanged.
    void hostileTextStaysInItsPlace()
    {
        QFETCH(QString, text);
        const QString icon = home.write("icon.png", picture("PNG"));
        QVERIFY(!KVeyUtil::lnkExists(desktop, text));
        QVERIFY(KVeyUtil::createDesktopShortcut(desktop, text, text, text + '.', "a=\"1 2\"", icon));
        // A shortcut is found by its plain name as well as by the name with its suffix.
        QVERIFY(KVeyUtil::lnkExists(desktop, text) && KVeyUtil::lnkExists(desktop, text + ".desktop"));
        QCOMPARE(desktopFiles().size(), 1);

        // The file name may differ from the text, which can hold slashes or be too long, so it is
        // taken from the folder listing.
        const QString path = desktop + '/' + desktopFiles()[0];
        QCOMPARE(validate(path), "");
        QVERIFY(QFileInfo(path).isExecutable());
        QCOMPARE(home.read(path).count("\nExec="), 1);
        const os::Shortcut shortcut = os::readShortcut(path).value();
        QCOMPARE(shortcut.name, text);
        // The parameters are passed in Base64, so the quotes and the space in a="1 2" need no
        // quoting on the command line.
        QCOMPARE(shortcut.arguments, QStringList({"/veltocloudlaunch", "/run_app", "/app_id=" + text,
                                                  "/app_params=YT0iMSAyIg==", "/src=public_shortcut"}));
    }

    // Creates a shortcut from the running app's menu, then launches with the arguments stored in
    // it and checks that the right app starts with the right parameters.
    void theMenuEntryMakesAShortcutThatOpensTheApp()
    {
        TestPackage package("notes");
        package.native().app({{"frmtype", "independent"}}).file("icon.png", picture("PNG"));
        package.meta({{"appIcon", "/icon.png"}, {"shortcutArguments", "/a=1"}, {"shortcutDescription", "Jot it down"}});
        const auto parameters = [&](const QString &skin) {
            TestPackage(package).app({{"frmtype", "component"}});
            const RunningApp app(package, {{"useskin", skin}});
            const QString toast = clickCreate(app);
            const os::Shortcut shortcut = os::readShortcut(desktop + "/Test App.desktop").value_or(os::Shortcut());
            // Argument 3 is /app_params=...; section() takes everything after the first =, which
            // keeps any = that pads the Base64 text at its end.
            return toast + ": " + QByteArray::fromBase64(shortcut.arguments.value(3).section('=', 1).toLatin1());
        };
        // A skin that contains a space and a further switch is not carried over, as it would add
        // the parameter /b=2. The plain name in the next call is appended to the package's own
        // arguments.
        QCOMPARE(parameters("dark /b=2"), "The desktop shortcut was created: /a=1");
        QCOMPARE(parameters("dark"), "The desktop shortcut was created: /a=1 /useskin=dark");

        const os::Shortcut shortcut = os::readShortcut(desktop + "/Test App.desktop").value();
        QCOMPARE(shortcut.description, "Jot it down");
        QCOMPARE(shortcut.iconPath, home.path("user/data/tandrel/velto6/quorframe/notes.ico"));
        // What the name says it is, whatever the package's icon was.
        QImageReader copy(shortcut.iconPath);
        QCOMPARE(copy.format(), "ico");
        QVERIFY(!copy.read().isNull());
        // The desktop starts a shortcut without the test's variables, so the home has to be stored
        // in the shortcut itself.
        QCOMPARE(shortcut.environment, QStringList{"QUORVANE_HOME=" + home.path()});
        QCOMPARE(shortcut.target, TestPaths::program());

        package.native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess launcher(shortcut.arguments);
        const QString window = launcher.waitForWindow();
        QTRY_VERIFY(runTool("xprop", {"-id", window, "WM_CLASS"}).contains("\"Tandrel.Devevo.notes\""));
        // The /src argument of the shortcut comes out as the source in the start telemetry, which
        // shows that the launch went through the stored arguments.
        QTRY_COMPARE(home.telemetry("started", "source"), QStringList{"public_shortcut"});
        QCOMPARE(home.telemetry("started", "a") + home.telemetry("started", "useskin"), QStringList({"1", "dark"}));
    }

    // The copy of the icon is drawn at the size it needs, whatever size a vector icon declares; a raster one is scaled
    // down. What still cannot be copied is named in the log.
    void copiesAnyIconAsASmallIco_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("icon");
        QTest::addColumn<QSize>("copied");
        QTest::addColumn<QString>("reason");
        // Drawn at its declared size this would take 100000 x 50000 x 4 bytes, about 20 GB. The
        // copy must be rendered straight at 256 x 128, which keeps the ratio of 2 to 1.
        const QByteArray huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="50000">)"
                                R"(<rect width="100000" height="50000" fill="#3b82f2"/></svg>)";
        QImage wide(2000, 1000, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        QBuffer png;
        wide.save(&png, "PNG");
        QTest::newRow("huge svg") << "icon.svg" << huge << QSize(256, 128) << "";
        // The content decides and not the suffix: an SVG named .ico is still drawn as an SVG.
        QTest::newRow("huge svg, named as another format") << "title.ico" << huge << QSize(256, 128) << "";
        // An icon below the limit keeps its size and is not enlarged to 256.
        QTest::newRow("small svg") << "icon.svg"
                                   << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)"
                                                 R"(<rect width="64" height="64"/></svg>)")
                                   << QSize(64, 64) << "";
        QTest::newRow("large png") << "icon.png" << png.data() << QSize(256, 128) << "";
        // An invalid size marks the rows in which no copy may be made; the last column is then the
        // reason expected in the log.
        QTest::newRow("text") << "icon.png" << QByteArray("no picture") << QSize() << "no picture that can be read";
        QTest::newRow("no icon") << "" << QByteArray() << QSize() << "it does not exist";
    }
    // Rows with a size expect a shortcut that points to the copy. The others expect neither a copy
    // nor a shortcut, only the toast and a logged reason.
    void copiesAnyIconAsASmallIco()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, icon);
        QFETCH(QSize, copied);
        QFETCH(QString, reason);
        TestPackage package("notes");
        package.native().app({{"frmtype", "independent"}});
        if (!file.isEmpty())
            package.file(file, icon).meta({{"appIcon", '/' + file}});
        const RunningApp app(package);
        const QString toast = clickCreate(app);

        const QString copy = home.path("user/data/tandrel/velto6/quorframe/notes.ico");
        if (copied.isValid()) {
            QCOMPARE(toast, "The desktop shortcut was created");
            QImageReader reader(copy);
            QCOMPARE(reader.format(), "ico");
            QCOMPARE(reader.read().size(), copied);
            // value_or() lets a missing shortcut fail the comparison instead of throwing.
            QCOMPARE(os::readShortcut(desktop + "/Test App.desktop").value_or(os::Shortcut()).iconPath, copy);
        } else {
            QCOMPARE(toast, "Failed to create shortcut");
            QVERIFY(!QFile::exists(copy));
            QCOMPARE(desktopFiles(), QStringList());
            QTRY_VERIFY(home.log().contains("No desktop shortcut: the icon is unusable."));
            QVERIFY2(home.log().contains(reason), qPrintable(home.log()));
        }
    }

    // The package has no icon, so no shortcut can be made. With hideToast set the failure is not
    // shown, but it must leave just as little behind.
    void failsWithoutLeavingAFile()
    {
        const RunningApp app(TestPackage("notes").native());
        QCOMPARE(clickCreate(app), "Failed to create shortcut");
        QCOMPARE(clickCreate(app, true), "");
        QCOMPARE(desktopFiles(), QStringList());

        const QString icon = home.write("icon.png", picture("PNG"));
        // A folder cannot exist below a regular file, so creating the shortcut has to fail there.
        QVERIFY(!KVeyUtil::createDesktopShortcut(icon + "/not-a-folder", "notes", "Notes", {}, {}, icon));
    }

    void takesThePlaceOnlyOfAFile_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("a pipe") << false;
        QTest::newRow("a link to a pipe") << true;
    }
    void takesThePlaceOnlyOfAFile()
    {
        // The new file would be renamed over the pipe, or over whatever the link leads to.
        QFETCH(bool, throughALink);
        const QString icon = home.write("icon.png", picture("PNG"));
        const QString pipe = home.path("user/pipe");
        const QString name = QTest::currentDataTag();
        const QString file = desktop + '/' + name + ".desktop";
        // mkpath() comes first because it also creates the user folder, in which the pipe is made.
        QVERIFY(QDir().mkpath(desktop) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QVERIFY(throughALink ? QFile::link(pipe, file) : QFile::rename(pipe, file));
        // Has to be announced before the call. Qt Test also fails the test if the message does not
        // come, so this checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("quorvane: " + file + ": not a regular file; it is left as it is"));
        QVERIFY(!KVeyUtil::createDesktopShortcut(desktop, "notes", name, {}, {}, icon));
        // For a link the check looks at the pipe behind it, since that is what a replacement would
        // have destroyed.
        const QFileInfo left(throughALink ? pipe : file);
        QVERIFY(left.exists() && !left.isFile());
    }

    // The same rule for the icon copy: with a pipe in its place the copy fails, and then the
    // shortcut is not created either.
    void anIconCopyIsOnlyAFile()
    {
        TestPackage package("notes");
        package.native().app({{"frmtype", "independent"}}).file("icon.png", picture("PNG"));
        package.meta({{"appIcon", "/icon.png"}});
        const QString copy = home.path("user/data/tandrel/velto6/quorframe/notes.ico");
        // Must happen before the click, so that the pipe already occupies the path of the copy.
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()) && ::mkfifo(QFile::encodeName(copy).constData(), 0600) == 0);
        const RunningApp app(package);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("quorvane: " + copy + ": not a regular file; it is left as it is"));
        QCOMPARE(clickCreate(app), "Failed to create shortcut");
        QCOMPARE(desktopFiles(), QStringList());
        QTRY_VERIFY(home.log().contains("No desktop shortcut: the icon is unusable."));
        QVERIFY2(home.log().contains("not a regular file"), qPrintable(home.log()));
        QVERIFY(QFileInfo(copy).exists() && !QFileInfo(copy).isFile());
    }

    void removesOneOutdatedPin()
    {
        // Gives back the path of a pinned shortcut, or an empty string if it could not be written.
        // The pins differ only in their folder and window class.
        const auto pin = [&](const QString &folder, const QString &windowClass) {
            os::Shortcut shortcut{"Notes", {}, "/bin/app", {"open", "my notes"}, {}, {}, "/i.png", 0, windowClass};
            const QString path = home.write("user/data/applications/tandrel-pinned/" + folder + "/Notes.desktop", {});
            return os::writeShortcut(path, shortcut) ? path : QString();
        };
        const QStringList pins{pin("a", "other"), pin("b", "NOTES"), pin("c", "notes")};
        // Shows the pins as one mark each, in the order a, b, c: "+-+" means that only b is gone.
        const auto left = [&] {
            QString marks;
            for (const QString &path : pins)
                marks += QFile::exists(path) ? '+' : '-';
            return marks;
        };

        QWidget window;
        // winId() creates the native window, which xprop needs to read the properties. The icon
        // "/i.png,-0" corresponds to the path and the index 0 stored in the pins.
        KAppUserModelInfo info{window.winId(), "notes", "Notes", R"("/bin/APP" open "my notes")", "/i.png,-0"};
        // With false the window is marked as not to be pinned, gets no relaunch data, and leaves
        // the pins alone.
        setWindowShellProperties(info, false);
        QCOMPARE(left(), "+++");
        const QString properties = runTool("xprop", {"-id", QString::number(info.window)});
        QVERIFY(properties.contains("PREVENT_PINNING") && !properties.contains("RELAUNCH"));

        // Now the pins carry an outdated icon. Pin b matches the window class although its case
        // differs, and it is removed; c matches too but stays, because one call removes a single
        // pin.
        info.relaunchIcon = "/new.png,-0";
        setWindowShellProperties(info, true);
        QCOMPARE(left(), "+-+");
    }

    void namesAPinThatIsNoFile()
    {
        // A pipe among the pinned shortcuts is named as the opener refuses it, and left as it is.
        const QString pipe = home.path("user/data/applications/tandrel-pinned/a/Notes.desktop");
        // Opening a pipe for reading normally blocks until someone writes to it, so a scan that
        // treated it as an ordinary file would hang here.
        QVERIFY(QDir().mkpath(QFileInfo(pipe).path()) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("quorvane: " + pipe + ": not a regular file; it is left as it is"));
        scanPinnedShortcuts({0, "notes", "Notes", R"("/bin/app" open)", "/i.png,-0"});
        QVERIFY(QFileInfo::exists(pipe) && !QFileInfo(pipe).isFile());
    }

    void downloadsImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("storedAs");
        // Starts with a UTF-8 byte order mark and contains a character outside ASCII, so any
        // re-encoding would show when the stored bytes are compared.
        const QByteArray svg =
            "\xEF\xBB\xBF<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><desc>é</desc></svg>";
        QTest::newRow("a JPEG becomes PNG") << "a.jpg" << picture("JPEG") << 200 << QByteArray("png");
        QTest::newRow("SVG stays as it is") << "b.svg" << svg << 200 << QByteArray("svg");
        QTest::newRow("not an image") << "c.png" << QByteArray("<html>") << 200 << QByteArray();
        QTest::newRow("not an SVG") << "d.svg" << QByteArray("Sign in first") << 200 << QByteArray();
        // The body is a valid picture, so only the status can be the reason for not storing it.
        // The name has no suffix, and its cache path gets "png".
        QTest::newRow("server error") << "e" << picture("PNG") << 500 << QByteArray();
    }
    // Asks for the same image twice, to check both the download and what is reused from the cache.
    void downloadsImages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, storedAs);
        LocalServices services;
        services.answer('/' + name, body, status);
        const QString url = services.url('/' + name);
        const QString path = KVeyUtil::corvixCacheFilePath(url);
        QCOMPARE(QFileInfo(path).suffix(), name.contains('.') ? name.section('.', 1) : "png");

        Listener listener;
        for (const int round : {1, 2}) {
            KVeyUtil::downloadImage("key", url, path, &listener, "image");
            // Even when the file is already stored, the listener is called later and not during
            // downloadImage().
            QCOMPARE(listener.calls.size(), round - 1);
            QTRY_COMPARE(listener.calls.size(), round);
        }
        // The listener hears the same key and path after a failure, so a receiver has to look
        // whether the file exists.
        QCOMPARE(listener.calls.last(), "key " + path);
        // A stored image is not requested again, while a failed download is not remembered and
        // leads to a second request.
        QCOMPARE(services.requests().size(), storedAs.isEmpty() ? 2 : 1);
        QCOMPARE(QFile::exists(path), !storedAs.isEmpty());
        if (storedAs == "svg")
            QCOMPARE(home.read(path), body);
        else if (storedAs == "png")
            QVERIFY(home.read(path).startsWith("\x89PNG"));
    }

    void hashesFiles()
    {
        // An empty file has a hash of its own, which tells it apart from a missing file, whose
        // result is an empty string.
        QCOMPARE(KVeyUtil::fileMd5(home.write("empty", {})), "d41d8cd98f00b204e9800998ecf8427e");
        QCOMPARE(KVeyUtil::fileMd5(home.write("large", QByteArray(1'000'000, 'a'))),
                 "7707d6ae4e027c70eea2a935c2296f21");
        QCOMPARE(KVeyUtil::fileMd5(home.path("missing")), "");
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included at the end of that same file.
ACCOUNT_TEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
