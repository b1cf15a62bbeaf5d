/*
 * Tests the kit's shadows, dialogs, pop-ups, labels and toasts by showing or grabbing them and
 * checking geometry, pixels, signals and visibility. Input comes from the Keyboard and Mouse
 * helpers, so tests wait for a window to be exposed or active before they use it. All tests share
 * the application's one skin, which is put back to light after each. Slots that end in _data
 * supply the rows for the slot of the same name.
 */
#include "support/keyboard.h"
#include "support/mouse.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/frame/kframeaction.h"
#include "tuzlite/ui/frame/kframemenu.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/frame/kframewidget.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/kliteconfirmdlg.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

class TestKit : public QObject
{
    Q_OBJECT

    KSkin *m_skin = qApp->findChild<KSkin *>();

private slots:
    // QTest calls this after each test and each data row, failed ones included, so a dark skin
    // does not leak into the next.
    void cleanup() { m_skin->switchSkin("light"); }

    void shadowTakesRoomOnlyWhereItCanBeSeen()
    {
        QWidget window;
        QWidget card(&window);
        const QSize client(200, 100);

        KLiteBoxShadow inner(&card, 2, 8, 24, Qt::black, 1);
        QVERIFY(inner.shadowMargins().bottom() > inner.shadowMargins().top());
        // Goes from the client size out to the full size and back in again. The two calls must
        // agree on the margins for 200 by 100 to come out unchanged.
        card.resize(inner.caculateSize(client));
        const QRect clientRect = inner.caculateClientRect(card.rect());
        QCOMPARE(clientRect.size(), client);

        inner.initFrame(&card);
        const QImage image = card.grab().toImage();
        const int x = clientRect.center().x();
        // QRect::bottom() is the last row inside the rectangle, so this samples the second row of
        // the shadow, which must be dark. By the image's last row it must have all but faded.
        QVERIFY(image.pixelColor(x, clientRect.bottom() + 2).lightness() < 128);
        QVERIFY(image.pixelColor(x, image.height() - 1).lightness() > 240);

        // A top-level window can show a soft shadow only if it is translucent, which takes a
        // compositor. Without one, the size must stay the client's and the window opaque.
        KLiteBoxShadow outer(&window, 2, 8, 24, Qt::black, 1);
        outer.initFrame(&window);
        QCOMPARE(outer.caculateSize(client) != client, KDrawHelper::hasCompositor());
        QCOMPARE(window.testAttribute(Qt::WA_TranslucentBackground), KDrawHelper::hasCompositor());
    }

    void dialogFindsAnOwnerThatIsPlacedLater()
    {
        QWidget owner(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        owner.resize(640, 480);
        owner.show();
        KLiteContentDlg dialog(&owner);
        dialog.show();
        QTRY_VERIFY(owner.windowHandle()->isExposed() && dialog.windowHandle()->isExposed());
        // Halving odd sizes can put the centres one pixel apart on each axis, which makes a
        // Manhattan length of 2.
        QTRY_VERIFY((dialog.geometry().center() - owner.geometry().center()).manhattanLength() <= 2);
    }

    // Qt closes every pop-up as soon as another window begins to show. The kit's stay until the user closes them, but
    // give the new window its keys and its first click at once.
    void popupsStayWhileAnotherWindowOpens_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("modal");
        QTest::newRow("panel, a window") << false << false;
        QTest::newRow("panel, a modal dialog") << false << true;
        QTest::newRow("menu, a window") << true << false;
        QTest::newRow("menu, a modal dialog") << true << true;
    }

    // Opens the pop-up three times: to see that Escape closes it, to put another window beside it,
    // and to see that it still behaves as a pop-up afterwards.
    void popupsStayWhileAnotherWindowOpens()
    {
        QFETCH(bool, menu);
        QFETCH(bool, modal);
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner, Patience) && Mouse::waitUntilPlaced(&owner));

        // Declared after the owner and so destroyed before it. That takes the pop-up out of the
        // owner's children, which the owner would otherwise delete a second time.
        std::unique_ptr<QWidget> popup;
        if (menu) {
            auto *items = new KFrameMenu(&owner);
            items->addAction("Item");
            popup.reset(items);
        } else {
            popup = std::make_unique<KFrameWidget>(&owner, Qt::Popup | Qt::FramelessWindowHint);
            popup->resize(150, 100);
        }
        const QPoint place = owner.geometry().topLeft() + QPoint(20, 20);
        const auto open = [&] {
            if (auto *items = qobject_cast<KFrameMenu *>(popup.get())) {
                items->popup(place);
            } else {
                popup->move(place);
                popup->show();
            }
            // Exposure shows that the window is on the screen, and the second condition that Qt
            // itself counts it as the active pop-up.
            return QTest::qWaitForWindowExposed(popup.get(), Patience)
                   && QApplication::activePopupWidget() == popup.get();
        };
        QVERIFY(open());
        QVERIFY(Keyboard::press(popup.get(), "Escape"));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(open());

        QDialog other(&owner, Qt::Dialog);
        other.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // The panel spans 20 to 170 pixels from the owner's left edge and this window starts at
        // 300, so the click on the button falls outside the panel.
        other.setGeometry(owner.geometry().x() + 300, owner.geometry().y() + 150, 250, 200);
        auto *edit = new QLineEdit(&other);
        auto *button = new QPushButton("Button", &other);
        button->move(0, 100);
        const QSignalSpy clicked(button, &QPushButton::clicked);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, Patience) && Mouse::waitUntilPlaced(&other));
        // The string names keys separated by spaces, so "a b" is two presses and the text becomes
        // "ab".
        QVERIFY(Keyboard::press(edit, "a b"));
        QCOMPARE(edit->text(), "ab");
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->geometry().topLeft(), place);

        QVERIFY(Mouse::click(button));
        // A single click has to do both: reach the button, not be swallowed by the pop-up, and
        // close the pop-up without closing the dialog.
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), Patience);
        QVERIFY(other.isVisible());

        // Once closed, it is a pop-up again.
        other.hide();
        QVERIFY(QTest::qWaitForWindowActive(&owner, Patience));
        QVERIFY(open());
        QVERIFY(Keyboard::press(popup.get(), "Escape"));
        QTRY_VERIFY(!popup->isVisible());
    }

    void widgetsFollowTheSkinExceptOnCleanSurfaces()
    {
        QWidget plain;
        QWidget clean;
        m_skin->regCleanSurfaceArea(&clean);
        // Creates the dialog on the first call for a parent and grabs the same one afterwards. The
        // later pictures thus show how an existing widget takes a change of skin, not how a new
        // one is built.
        const auto look = [](QWidget *parent) {
            KLiteConfirmDlg *dialog = parent->findChild<KLiteConfirmDlg *>();
            if (!dialog) {
                dialog = new KLiteConfirmDlg(parent, {}, "Title", "Text");
                dialog->addButton("Cancel", KLiteConfirmDlg::NoRole);
                dialog->show();
            }
            return dialog->grab().toImage();
        };
        const QImage light = look(&plain);
        // Also creates the dialog on the clean surface while the skin is still light, ready for
        // the comparison after the switch.
        QCOMPARE(look(&clean), light);

        m_skin->switchSkin("dark");
        QVERIFY(look(&plain).pixelColor(light.rect().center().x(), 8).lightness() < 64);
        QCOMPARE(look(&clean), light);
        for (const KLiteLabel *label : plain.findChildren<KLiteLabel *>())
            QVERIFY(label->palette().color(QPalette::WindowText).lightness() > 128);
    }

    void labelKeepsItsOwnFont()
    {
        KLiteLabel label("Text");
        label.applyThemeClass("KLiteLabel_Title");
        QCOMPARE(label.font().pixelSize(), 16);
        // The class gave 16 pixels; the explicit 30 must outlast the change of skin.
        label.setPixelSize(30);
        m_skin->switchSkin("dark");
        QCOMPARE(label.font().pixelSize(), 30);
    }

    void dialogResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("button") << 7;
        QTest::newRow("enter") << 1;
        QTest::newRow("escape") << 2;
        QTest::newRow("close button") << 2;
    }

    void dialogResults()
    {
        KLiteContentDlg dialog;
        dialog.setButtonText(0, "Yes");
        dialog.setButtonText(2, "No");
        dialog.setButtonResult(2, 7);
        dialog.setCloseButtonResult(2);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Button 1 was given no text, so it must not show.
        QVERIFY(!dialog.button(1)->isVisible());

        // The row's name picks the way to close the dialog. A new or renamed row that matches none
        // of the names ends up pressing Escape.
        const QByteArray way = QTest::currentDataTag();
        if (way == "button")
            QVERIFY(Mouse::click(dialog.button(2)));
        else if (way == "close button")
            QVERIFY(Mouse::click(dialog.titleBar(), dialog.titleBar()->closeAction()->rect().center()));
        else
            QVERIFY(Keyboard::press(&dialog, way == "enter" ? "Return" : "Escape"));
        // Checked without waiting, so the input must have taken effect when the helper returns. On
        // failure QCOMPARE leaves the slot, so finished[0] is read only when it exists.
        QCOMPARE(finished.count(), 1);
        QTEST(finished[0][0].toInt(), "result");
    }

    void dialogGrowsWithItsText()
    {
        KLiteContentDlg dialog;
        dialog.setContent("Short");
        dialog.show();
        const QSize before = dialog.size();
        dialog.setContent(QString("Several words. ").repeated(40));
        QTRY_VERIFY(dialog.height() > before.height());
        // The dialog may grow in height only, so the longer text has to wrap.
        QCOMPARE(dialog.width(), before.width());
        const auto *text = dialog.findChild<KLiteLabel *>();
        // Below the height that the wrapped text needs at this width, its last lines would be cut
        // off.
        QTRY_VERIFY(text->height() >= text->heightForWidth(text->width()));
    }

    void toastGoesByItself()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        KLiteToastWidget::showTip(&window, QString("A long message. ").repeated(5), KLiteToastWidget::Success);
        // The guarded pointer turns null only when the toast is deleted, so the last check would
        // not accept one that is merely hidden.
        const QPointer<QWidget> toast = window.findChild<KLiteToastWidget *>();
        QVERIFY(toast->isVisible() && window.rect().contains(toast->geometry()));
        QTRY_VERIFY_WITH_TIMEOUT(!toast, Patience);
    }
};

QUORVANE_TEST_MAIN(TestKit)
#include "tst_kit.moc"
