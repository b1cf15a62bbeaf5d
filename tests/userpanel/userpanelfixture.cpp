/*
 * Puts the shared state back before each test, starts one app for it, and drives that app's
 * widgets by their spy names. init() runs first, then launch() fills m_app; button(), text(),
 * click() and movePointerAway() dereference it, so they need a launch() before them. Configuration
 * reaches the app through corvix.json in the home, and m_pagesTaken remembers how many requests of
 * each path a test has already read.
 */
#include "userpanelfixture.h"

#include "account/titlebar/kuseravatarwidget.h"
#include "infrastructure/util/kveyutil.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/web/dialog/kxcommonwebdialog.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
}

void UserPanelFixture::init()
{
    m_services.reset();
    m_pagesTaken.clear();
    AccountHost::get().reset(m_services.domains());
    AccountHost::signIn();
    QFile::remove(home().path("corvix.json"));
    // Any name will do, since only the directory of the path is used; removing it drops what an
    // earlier test cached.
    QFileInfo(KVeyUtil::corvixCacheFilePath("any")).dir().removeRecursively();
    QCursor::setPos(0, 0);
}

void UserPanelFixture::cleanup()
{
    m_app.reset();
    qApp->findChild<KSkin *>()->switchSkin("light");
}

bool UserPanelFixture::launch(const QJsonObject &meta, const QJsonObject &record)
{
    const QJsonObject common{{"payargs", QJsonObject{{"csource", "pc notes"}}}};
    // Ends the old app first. The assignment alone would build the new one while the old one still
    // ran.
    m_app.reset();
    m_app = std::make_unique<RunningApp>(
        TestPackage("notes_1.2.0.0").native().app({{"wndsize", "700,500"}}).app(record).meta(common).meta(meta),
        QVariantMap{{"src", "desk top"}});
    const auto hasAvatar = [this] {
        const auto *avatar = m_app->find<KUserAvatarWidget>();
        return avatar && avatar->isVisible();
    };
    return m_app->window() && waitUntil(hasAvatar, Patience) && QTest::qWaitForWindowActive(m_app->window(), Patience)
           && Mouse::waitUntilPlaced(m_app->window());
}

bool UserPanelFixture::waitForConfig(int count) const
{
    return waitUntil([count] { return home().telemetry("corvix_show").size() >= count; }, Patience);
}

void UserPanelFixture::setConfig(const QString &code, QByteArray config) const
{
    // Starts from the file's present content, so that configurations of other codes stay.
    QJsonObject configs = QJsonDocument::fromJson(home().read("corvix.json")).object();
    configs[code] = json(config.replace("$BASE", m_services.url().toUtf8()));
    home().writeJson("corvix.json", configs);
}

void UserPanelFixture::useVipCards() const
{
    home().setSwitch("AppVeyFrameworkSupportVipCard", true);
    setConfig("pc_framework_card_config",
              R"({"categoryList": [{"applist": ["notes"], "frame_channelcode": "card", "pannel_channelcode": ""}]})");
}

QAbstractButton *UserPanelFixture::button(const QString &spyName) const
{
    return qobject_cast<QAbstractButton *>(m_app->spy(spyName));
}

QString UserPanelFixture::text(const QString &spyName) const
{
    const QWidget *widget = m_app->spy(spyName);
    return widget && widget->isVisible() ? widget->property("text").toString() : "<not shown>";
}

void UserPanelFixture::click(const QString &spyName) const
{
    QWidget *widget = m_app->spy(spyName);
    QVERIFY2(widget && widget->isVisible(), qPrintable(spyName));
    // A failed check leaves only this function; the calling test runs on with the failure
    // recorded.
    QVERIFY(Mouse::click(widget));
}

void UserPanelFixture::movePointerTo(const QWidget *widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
}

void UserPanelFixture::movePointerAway() const
{
    QCursor::setPos(m_app->window()->mapToGlobal(QPoint(30, 300)));
}

QString UserPanelFixture::takeOpenedPage(const QString &path)
{
    // The number of pages taken is the index of the next one: after two, index is 2 and the wait
    // ends with the third request. A wait that fails leaves the count as it was.
    const int index = m_pagesTaken[path];
    if (!waitUntil([&] { return m_services.requests(path).size() > index; }, Patience))
        return "<nothing opened>";
    ++m_pagesTaken[path];
    if (auto *dialog = shownWindow<tuzlite::KxCommonWebDialog>())
        dialog->close();
    return m_services.requests(path).value(index).target.remove(QRegularExpression("&payid=[^&]*"));
}
