/*
 * Builds one titled group of rows and passes their runApp() signals on. The constructor creates
 * the rows and fixes the total size, which the list needs before anything is visible; the title
 * label and the layout follow at the first showing.
 */
#include "opensdk/chooser/kappversioninfoitem.h"

#include "opensdk/chooser/vavarezoappinfoitemfortestenv.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

using Row = VAvarezoAppInfoItemForTestEnv;

constexpr int FontSize = 12;
constexpr int TitleHeight = 22;

} // namespace

KAppVersionInfoItem::KAppVersionInfoItem(QWidget *parent, const QString &title,
                                         const QList<opensdk::AppLaunchInfo> &infos)
    : QWidget(parent)
    , m_title(title)
{
    setFont(KDrawHelper::uiFont(FontSize));
    // Starts with the title's height and adds each row's, while the width is that of the widest.
    // Three rows of height h give the scaled title height plus 3h.
    QSize size = dp(Row::CardSize.width(), TitleHeight);
    for (const opensdk::AppLaunchInfo &info : infos) {
        // An entry with a package but no checksum fails hasPackage() and gets an online row.
        auto *row = new Row(this, info, info.hasPackage() ? Row::FullPackage : Row::OnlineAddress);
        connect(row, &Row::runApp, this, &KAppVersionInfoItem::runApp);
        m_rows.append(row);
        size = {qMax(size.width(), row->width()), size.height() + row->height()};
    }
    setFixedSize(size);
}

void KAppVersionInfoItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown many times; the layout's existence marks that the contents are already
    // built.
    if (layout())
        return;

    auto *title = new QLabel(m_title, this);
    title->setFixedHeight(dp(TitleHeight));
    // Lines the title up with the cards, which all have the same shadow.
    title->setContentsMargins(m_rows.isEmpty() ? 0 : m_rows.first()->shadowMargins().left(), 0, 0, 0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    for (Row *row : qAsConst(m_rows))
        column->addWidget(row);
    column->addStretch();
}
