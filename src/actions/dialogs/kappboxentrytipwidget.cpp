/*
 * Shows a frameless tip with an app's icon, a text and two buttons. The constructor asks the app
 * manager for the icon, and the tip can be seen without it until loadIconFinished arrives. The
 * icon is no widget: paintEvent draws it into the left margin that the layout keeps free. OK ends
 * the dialog as accepted, the close button as rejected.
 */
#include "actions/dialogs/kappboxentrytipwidget.h"

#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int IconSize = 40;
constexpr int Margin = 16;

} // namespace

KAppBoxEntryTipWidget::KAppBoxEntryTipWidget(const QString &appId, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_appId(appId)
{
    auto *ok = new KLiteButton(this);
    ok->applyThemeClass("KLiteButton_Text_Major");
    ok->setText(tr("OK"));
    connect(ok, &KLiteButton::clicked, this, &KAppBoxEntryTipWidget::onOk);

    auto *close = new KLiteButton(this);
    close->setIcon(KDrawHelper::loadIcon("dialogbox_close", this));
    connect(close, &KLiteButton::clicked, this, &KAppBoxEntryTipWidget::onClose);

    auto *layout = new QHBoxLayout(this);
    // The left margin is 2 * 16 + 40 = 72: the icon covers 16 to 56, with a gap of 16 on either
    // side.
    layout->setContentsMargins(dp(2 * Margin + IconSize, Margin, Margin, Margin));
    // Keeps the row at least as high as the icon, which the layout knows nothing of.
    layout->addStrut(dp(IconSize));
    layout->addWidget(new KLiteLabel(text, this), 1);
    layout->addWidget(ok);
    layout->addWidget(close);

    if (KAppMgr *manager = KAppMgr::getInstance()) {
        // Connected before the request, so that an answer given during loadIcon() is not missed.
        connect(manager, &KAppMgr::loadIconFinished, this, &KAppBoxEntryTipWidget::onIconLoadFinished);
        manager->loadIcon(appId);
    }
}

void KAppBoxEntryTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KDrawHelper::drawPanel(&painter, rect(), KDrawHelper::surfaceThemeClass(this, "KLiteWidget_Card"));
    // Draws nothing while m_icon is still null.
    painter.drawPixmap(dp(Margin), dp(Margin), m_icon);
}

void KAppBoxEntryTipWidget::onClose()
{
    reject();
}

void KAppBoxEntryTipWidget::onOk()
{
    accept();
}

void KAppBoxEntryTipWidget::onIconLoadFinished(const QString &appId)
{
    // The manager's signal serves every app, so answers for others are passed over.
    if (appId != m_appId)
        return;
    KAppMgr *manager = KAppMgr::getInstance();
    // One answer is enough; later loads of the same icon no longer reach this tip.
    disconnect(manager, &KAppMgr::loadIconFinished, this, &KAppBoxEntryTipWidget::onIconLoadFinished);
    m_icon = manager->getIcon(appId, true).pixmap(dp(IconSize, IconSize));
    update();
}
