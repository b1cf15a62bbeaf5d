// Dialogs centred on an owner that the window manager is still placing.

#include "support/freshdisplay.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"

#include <QJsonArray>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

/// Each round has a display of its own, on whose first window the window manager takes its time.
constexpr int Displays = 10;
/// Rounding halves on both sides.
constexpr int Tolerance = 2;

// Judges each axis by itself: (2, -2) passes and (3, 0) does not. Both widgets must be top-level,
// so that their geometries share the screen's coordinates.
bool centredOn(const QWidget &dialog, const QWidget &owner)
{
    const QPoint apart = dialog.geometry().center() - owner.geometry().center();
    return qAbs(apart.x()) <= Tolerance && qAbs(apart.y()) <= Tolerance;
}

const QString NotificationPath = "/vipapi/vip-cgi/cellara-adapter/client/project-info";

// Wraps a single message, addressed to the given app alone, in the nested reply. The list is
// spliced in as text, so the closing literal has to match each bracket that the opening one leaves
// open.
QByteArray notificationReply(const QString &appId)
{
    const QJsonObject message{{"notifyMsgId", 7},
                              {"type", 1},
                              {"title", "Notice"},
                              {"content", "Hi"},
                              {"beginTime", 1},
                              {"endTime", 9e9},
                              {"frequency", 0},
                              {"showCheckbox", false},
                              {"targetAppIds", QJsonArray{appId}}};
    return R"({"data": {"content": [{"modules": [{"value": {"msgList": )" + QJsonDocument(QJsonArray{message}).toJson()
           + "}}]}]}}";
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

    LocalServices m_services;

private slots:
    void dialogFollowsItsOwnerUntilTheUserTakesOver_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::newRow("left alone") << false;
        QTest::newRow("pressed") << true;
    }

    // The owner is exposed and stands where Qt thinks it does, but a move is still to come.
    void dialogFollowsItsOwnerUntilTheUserTakesOver()
    {
        QFETCH(bool, pressed);
        QWidget owner(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        owner.setGeometry(100, 100, 640, 480);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        KLiteContentDlg dialog(&owner);
        dialog.setTitle("Notice");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog must have reached its first place before the owner moves, or the later checks
        // would not show that it followed or stayed.
        QTRY_VERIFY(centredOn(dialog, owner));
        if (pressed)
            QVERIFY(Mouse::click(&dialog, dialog.rect().center()));

        // Taken after the click, as this is the place that a pressed dialog must keep.
        const QPoint before = dialog.pos();
        // Shifts the owner by 400 and 300 pixels, far beyond the tolerance, so a dialog left
        // behind cannot pass for a centred one.
        owner.move(500, 400);
        QTRY_COMPARE(owner.pos(), QPoint(500, 400));
        if (pressed) {
            // Gives events that are already queued a chance to move the dialog before the check
            // that it has stayed.
            QCoreApplication::processEvents();
            QCOMPARE(dialog.pos(), before);
        } else {
            QTRY_VERIFY(centredOn(dialog, owner));
        }
    }

    void noticeIsCentredOnTheFirstAppOfAFreshDisplay()
    {
        const TestHome &home = TestHome::current();
        // This replaces the whole of config.json while setSwitch() merges into it, so in the other
        // order the switch would be lost.
        home.setConfig({{"domains", m_services.domains()}});
        home.setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        const TestPackage package =
            TestPackage("noticed").native().app({{"frmtype", "independent"}, {"wndsize", "640,480"}});
        // The reply needs the package's id, and has to be in place before the first program starts
        // and asks for it.
        m_services.answer(NotificationPath, notificationReply(package.id()));

        // All at once: the busier the machine, the later the window manager's word comes.
        std::vector<std::unique_ptr<FreshDisplay>> displays;
        for (int round = 0; round < Displays; ++round)
            displays.push_back(std::make_unique<FreshDisplay>(QStringList{TestPaths::program(), "open", package.id()}));

        // Only collects results: while one display is awaited the others carry on, so the waits
        // overlap instead of adding up.
        for (int round = 0; round < Displays; ++round) {
            const FreshDisplay &display = *displays[round];
            QVERIFY(display.started());
            const QString app = display.waitForWindow("Test App");
            const QString notice = display.waitForWindow("Notice");
            QVERIFY2(!app.isEmpty() && !notice.isEmpty(), qPrintable(QString("display %1").arg(round)));
            QPoint apart;
            // Both geometries are read afresh on each pass, since either window may still move.
            // The offset is kept outside the lambda so that a failure can report the last one
            // measured.
            const bool centred = QTest::qWaitFor(
                [&] {
                    apart = display.geometry(notice).center() - display.geometry(app).center();
                    return qAbs(apart.x()) <= Tolerance && qAbs(apart.y()) <= Tolerance;
                },
                Patience);
            QVERIFY2(centred, qPrintable(QString("display %1: the notice is %2, %3 off the centre of its app")
                                             .arg(round)
                                             .arg(apart.x())
                                             .arg(apart.y())));
        }
    }
};

QUORVANE_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
