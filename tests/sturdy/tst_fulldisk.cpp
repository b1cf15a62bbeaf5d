#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include "fetchora/kdownloadtask.h"
#include "vorn/config/product.h"
#include "vorn/config/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr auto DiskOptions = "size=2m,mode=0700";
constexpr int FillChunk = 64 * 1024;
/// Room left in the last page of a record file: less than any record needs, so that a record would be cut.
constexpr int RoomInLastPage = 8;

/// A small tmpfs over a folder, for as long as the object lives. Mounting it needs root.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder)
        : m_folder(QFile::encodeName(folder))
        , m_mounted(::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, DiskOptions) == 0)
    {
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool isMounted() const { return m_mounted; }

    /// Takes up all the room that is left, to the last page, but \a room bytes.
    void fill(qint64 room = 0) const
    {
        QFile spare(QFile::decodeName(m_folder) + "/spare");
        if (room > 0 && (!spare.open(QIODevice::WriteOnly) || !spare.resize(room) || !spare.write("", 1)))
            qFatal("cannot keep room in %s", m_folder.constData());
        spare.close();
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            qFatal("cannot fill %s", m_folder.constData());
        const QByteArray chunk(FillChunk, 'x');
        while (filler.write(chunk) > 0) {}
        spare.remove();
    }
    void makeRoom() const { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return QFile::decodeName(m_folder) + "/filler"; }

    const QByteArray m_folder;
    const bool m_mounted;
};

/// One line of the form that \a lineWith gives, padded to fill a page but RoomInLastPage bytes.
QByteArray almostAPage(const std::function<QByteArray(const QByteArray &padding)> &lineWith)
{
    const int length = int(::sysconf(_SC_PAGESIZE)) - RoomInLastPage;
    return lineWith(QByteArray(length - lineWith({}).size() - 1, 'p')) + '\n';
}

/// A page that signs out once it can, and tells the services the reply.
constexpr auto SigningOutPage = R"html(<script>
    const call = (method, callback) => velto.fromJSAsynCall(JSON.stringify({method, params: {}, callback}));
    function tell(reply) { new Image().src = "%1?reply=" + encodeURIComponent(reply); }
    function begin() { call("builtin.account.logout", "tell"); }
    call("init", "begin");
</script>)html";

/// A page that reads a setting, stores another value and reads it again, and tells the services the replies: of the
/// values read, their length and their first characters.
constexpr auto StoringPage = R"html(<script>
    const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
    const shown = reply => { const {value} = JSON.parse(reply); return `${value.length}:${value.slice(0, 8)}`; };
    const heard = {};
    function tell(reply) {
        heard.after = shown(reply);
        new Image().src = "%1?" + Object.entries(heard).map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join("&");
    }
    function stored(reply) { heard.stored = reply; call("builtin.utility.getRegValue", {key: "count"}, "tell"); }
    function store(reply) {
        heard.before = shown(reply);
        call("builtin.utility.setRegValue", {key: "count", value: "n".repeat(%2)}, "stored");
    }
    function begin() { call("builtin.utility.getRegValue", {key: "count"}, "store"); }
    call("init", {}, "begin");
</script>)html";

/// The host's own stores, each as the program writes it: one key in one file.
struct Store
{
    const char *file;
    const char *key;
    std::function<std::unique_ptr<vorn::SettingsFile>()> open;
};

const QVector<Store> &stores()
{
    static const QVector<Store> table = {
        {"plugins.ini", "sample/count", [] { return std::make_unique<vorn::KPluginsSettings>(); }},
        {"settings/cloud.ini", "quickAccess/42", [] { return std::make_unique<vorn::KCloudSettings>(); }},
        {"settings/version.ini", "halyonix/offer/noLongerPrompt",
         [] { return std::make_unique<vorn::KVersionSettings>(); }},
        {"settings/store.ini", "kframework/uploadLogTime",
         [] { return std::make_unique<vorn::SettingsFile>(TestHome::current().path("settings/store.ini")); }},
        {"devevo/skins/history.ini", "history",
         [] { return std::make_unique<vorn::SettingsFile>(TestHome::current().path("devevo/skins/history.ini")); }},
    };
    return table;
}

} // namespace

/// The disk is full under the home: nothing that was there is lost, and nothing is left half written.
class TestFullDisk : public QObject
{
    Q_OBJECT

    /// A signed-in user, an app that signs out and services that hear of it, all in \a home on a disk that is full.
    static QByteArray prepareSignOut(const TestHome &home, const SmallDisk &disk, const LocalServices &services,
                                     bool sdk = true)
    {
        home.write("plugins.ini", "[kappmgr]\nisNeedReport=true\n");
        home.setConfig({{"domains", services.domains()},
                        {"serviceSite", services.url()},
                        {"switches", QJsonObject{{"AccountSDK", sdk}}}});
        const QJsonObject purchase{{"type", "20"}, {"skuKey", "k"}, {"expires", "2100-01-01T00:00:00Z"}};
        const QJsonObject user{{"id", "42"}, {"name", "Demo"}, {"purchases", QJsonArray{purchase}}};
        home.writeJson("accounts.json", {{"current", "42"}, {"users", QJsonArray{user}}});
        TestPackage("leaver").web(QString(SigningOutPage).arg(services.url("/heard")).toUtf8());
        disk.fill();
        return home.read("accounts.json");
    }

    static QJsonObject heardReply(LocalServices &services)
    {
        if (!waitUntil([&] { return !services.requests("/heard").isEmpty(); }, Patience))
            return {};
        return QJsonDocument::fromJson(services.requests("/heard").first().query("reply").toUtf8()).object();
    }

private slots:
    void aSignOutKeepsTheUsers_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::newRow("account SDK") << true;
        QTest::newRow("cloud service") << false;
    }
    void aSignOutKeepsTheUsers()
    {
        QFETCH(bool, sdk);
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        LocalServices services;
        const QByteArray users = prepareSignOut(home, disk, services, sdk);

        LauncherProcess launcher({"open", "leaver"});
        QCOMPARE(heardReply(services)["result"], false);
        QCOMPARE(home.read("accounts.json"), users);
        QByteArray output;
        QVERIFY(waitUntil([&] { return (output += launcher.readAllStandardError()).contains("cannot be written"); }));
    }

    void theServicesKeepTheConfigurationThatTheyCannotUpdate()
    {
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        home.setConfig({{"language", "en_US"}});
        const QByteArray config = home.read("config.json");
        disk.fill();

        LauncherProcess services({"--configure", home.path("config.json")}, TestPaths::program("quorvane-services"));
        QCOMPARE(services.waitForExitCode(), EXIT_FAILURE);
        QVERIFY(services.readAllStandardError().contains("cannot update"));
        QCOMPARE(home.read("config.json"), config);
    }

    /// A page's value that the disk cannot take is refused, and is not what the page, nor the next launch, reads.
    void aPageValueThatCannotBeStoredIsRefused_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("length");
        // With a page of room, QSettings itself would put an empty file in place of the settings and call it done.
        QTest::newRow("no room") << qint64(0) << 2;
        QTest::newRow("a page of room") << qint64(::sysconf(_SC_PAGESIZE)) << 2;
        QTest::newRow("1 MiB, with room for some of it") << qint64(256 * 1024) << 1024 * 1024;
    }
    void aPageValueThatCannotBeStoredIsRefused()
    {
        QFETCH(qint64, room);
        QFETCH(int, length);
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        LocalServices services;
        home.write("plugins.ini", "[kappmgr]\nisNeedReport=true\n\n[keeper]\nname=Ada\ncount=old\n");
        TestPackage("keeper").web(QString(StoringPage).arg(services.url("/heard")).arg(length).toUtf8());
        const QByteArray settings = home.read("plugins.ini");
        disk.fill(room);

        for (const char *launch : {"first launch", "after a restart"}) {
            LauncherProcess launcher({"open", "keeper"});
            QVERIFY2(waitUntil([&] { return !services.requests("/heard").isEmpty(); }, Patience), launch);
            const LocalServices::Request heard = services.requests("/heard").first();
            services.reset();
            QCOMPARE(heard.query("before"), "3:old");
            const QJsonObject stored = QJsonDocument::fromJson(heard.query("stored").toUtf8()).object();
            QCOMPARE(stored["result"], false);
            QVERIFY2(stored["error_msg"].toString().contains("cannot be written"), qPrintable(heard.query("stored")));
            QCOMPARE(heard.query("after"), "3:old");
            QCOMPARE(home.read("plugins.ini"), settings);
            QByteArray output;
            QVERIFY(waitUntil([&] {
                return (output += launcher.readAllStandardError()).contains("plugins.ini: cannot be written");
            }));
            QVERIFY(launcher.closeWindow());
            QCOMPARE(launcher.waitForExitCode(), 0);
        }
    }

    /// Every other store of the host: a value that cannot be written is refused and is not what a later reader, in
    /// this process or the next, sees; and the file is as it was.
    void aValueThatCannotBeStoredIsNotRead_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("length");
        const int page = int(::sysconf(_SC_PAGESIZE));
        for (int index = 0; index < stores().size(); ++index) {
            const QByteArray file = stores()[index].file;
            QTest::newRow(file + ", no room") << index << qint64(0) << 3;
            // QSettings would have put a cut file in place of this one.
            QTest::newRow(file + ", room for part of it") << index << qint64(page) << 3 * page;
        }
    }
    void aValueThatCannotBeStoredIsNotRead()
    {
        QFETCH(int, store);
        QFETCH(qint64, room);
        QFETCH(int, length);
        const Store &row = stores()[store];
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        const QString file = QString(row.file).replace("version", vorn::info::version());
        const QString group = QString(row.key).section('/', 0, -2);
        const QByteArray text = QString("[%1]\n%2=old\n[other]\nkept=1\n")
                                    .arg(group.isEmpty() ? "General" : group, QString(row.key).section('/', -1))
                                    .toUtf8();
        home.write(file, text);
        disk.fill(room);

        const std::unique_ptr<vorn::SettingsFile> writer = row.open();
        const QString value(length, 'n');
        writer->setValue(row.key, value);
        QCOMPARE(writer->value(row.key), value);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(": cannot be written \\(No space left on device\\); it is left as it was"));
        QVERIFY(!writer->sync());
        QCOMPARE(writer->value(row.key), "old");
        QCOMPARE(row.open()->value(row.key), "old");
        QCOMPARE(home.read(file), text);

        disk.makeRoom();
        writer->setValue("other/kept", "2");
        QVERIFY(writer->sync());
        QCOMPARE(row.open()->value(row.key), "old");
        QCOMPARE(row.open()->value("other/kept"), "2");
    }

    /// A download that the disk cannot take fails with the disk's own reason, and the file that was there stays.
    void aDownloadThatCannotBeStoredSaysWhy_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for part of it") << qint64(64 * 1024);
    }
    void aDownloadThatCannotBeStoredSaysWhy()
    {
        QFETCH(qint64, room);
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        LocalServices services;
        services.answer("/file", QByteArray(300 * 1024, 'x'));
        const QString path = home.write("downloads/file", "old");
        disk.fill(room);

        KDownloadParams params;
        params.setUrl(services.url("/file"));
        params.setOperation(KDownloadParams::Download);
        params.setSavePath(path);
        KDownloadTask task;
        task.attach(KDownloadMgr::defaultInstance()->createTask(params));
        QSignalSpy errors(&task, &KDownloadTask::onError);
        QSignalSpy successes(&task, &KDownloadTask::onSuccess);
        QVERIFY(task.run());
        QVERIFY(waitUntil([&] { return !errors.isEmpty() || !successes.isEmpty(); }, Patience));
        QCOMPARE(successes.size(), 0);
        const auto error = errors[0][1].value<KDownloadErrorInfo>();
        QCOMPARE(error.code, KDownloadErrorInfo::FileError);
        QCOMPARE(error.message, "No space left on device");
        QCOMPARE(home.read("downloads/file"), "old");
    }

    void recordsAreWholeLines()
    {
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        const QByteArray events = almostAPage([](const QByteArray &padding) {
            return "{\"event\": \"padding\", \"fields\": {\"text\": \"" + padding + "\"}}";
        });
        const QByteArray log = almostAPage(
            [](const QByteArray &padding) { return "2000-01-01T00:00:00.000Z 1 info padding: " + padding; });
        home.write("telemetry.jsonl", events);
        home.write("logs/host.log", log);
        LocalServices services;
        prepareSignOut(home, disk, services);

        // Starting the app is recorded, and so is the sign-out that fails.
        LauncherProcess launcher({"open", "leaver"});
        QCOMPARE(heardReply(services)["result"], false);
        QCOMPARE(home.read("telemetry.jsonl"), events);
        QCOMPARE(home.read("logs/host.log"), log);

        disk.makeRoom();
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        const QByteArray later = home.read("telemetry.jsonl");
        QVERIFY(later.startsWith(events) && later.size() > events.size());
        for (const QByteArray &line : later.mid(events.size()).trimmed().split('\n'))
            QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
    }
};

QUORVANE_TEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
