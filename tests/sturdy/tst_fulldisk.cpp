#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include <QJsonArray>
#include <QJsonDocument>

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

    /// Takes up all the room that is left, to the last page.
    void fill() const
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            qFatal("cannot fill %s", m_folder.constData());
        const QByteArray chunk(FillChunk, 'x');
        while (filler.write(chunk) > 0) {}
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

/// A page that stores a setting, and tells the services once it has.
constexpr auto StoringPage = R"html(<script>
    const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
    function tell(reply) { new Image().src = "%1?reply=" + encodeURIComponent(reply); }
    function begin() { call("builtin.utility.setRegValue", {key: "count", value: "%2"}, "tell"); }
    call("init", {}, "begin");
</script>)html";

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

    void aSettingKeepsTheSettingsFile()
    {
        const TestHome home;
        const SmallDisk disk(home.path());
        if (!disk.isMounted())
            QSKIP("a full disk is a small tmpfs, which only root can mount");
        LocalServices services;
        home.write("plugins.ini", "[kappmgr]\nisNeedReport=true\n\n[keeper]\nname=Ada\n");
        TestPackage("keeper").web(QString(StoringPage).arg(services.url("/heard"), "2").toUtf8());
        const QByteArray settings = home.read("plugins.ini");
        disk.fill();

        LauncherProcess launcher({"open", "keeper"});
        QVERIFY(!heardReply(services).isEmpty());
        QCOMPARE(home.read("plugins.ini"), settings);
        QByteArray output;
        QVERIFY(waitUntil(
            [&] { return (output += launcher.readAllStandardError()).contains("plugins.ini: cannot be written"); }));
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
