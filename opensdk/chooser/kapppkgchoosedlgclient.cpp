/*
 * Shows the package chooser's loading, error and list pages in one stack. The list is rebuilt from
 * the dialog's entries whenever the list page is selected: old groups are dropped, the entries are
 * sorted by address type, and each type gets one titled group. A row's runApp() signal is passed
 * on through its group and this widget to the dialog. An empty list turns into the error page.
 */
#include "opensdk/chooser/kapppkgchoosedlgclient.h"

#include "opensdk/chooser/kapppkgchoosedlg.h"
#include "opensdk/chooser/kappversioninfoitem.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitescrollbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

using opensdk::AppLaunchInfo;

namespace {

constexpr int GroupSpacing = 14;

int addressTypeOf(const AppLaunchInfo &info)
{
    using Client = KAppPkgChooseDlgClient;
    // A status without a pair here, such as 3, falls into the "Other" group. Withdrawn needs none,
    // since parsePackageReply() drops those entries.
    static const QHash<int, int> types{{AppLaunchInfo::Test, Client::TestAddress},
                                       {AppLaunchInfo::InAudit, Client::AuditAddress},
                                       {AppLaunchInfo::ReadyForAudit, Client::ReadyForAuditAddress},
                                       {AppLaunchInfo::Online, Client::OnlineAddress}};
    return types.value(info.status, Client::OtherAddress);
}

// The page is created without a parent; the stack that it is inserted into takes ownership.
QLabel *messagePage(const QString &text)
{
    auto *page = new QLabel(text);
    page->setTextFormat(Qt::PlainText);
    page->setAlignment(Qt::AlignCenter);
    page->setWordWrap(true);
    page->setMargin(dp(24));
    // A long message from a server must not stretch the window.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return page;
}

} // namespace

KAppPkgChooseDlgClient::KAppPkgChooseDlgClient(KAppPkgChooseDlg *dialog)
    : KFrameClientWidget(dialog)
    , m_dialog(dialog)
    , m_pages(new QStackedWidget(this))
    , m_content(new QWidget)
    , m_errorPage(messagePage({}))
{
    // updateItems() casts the content's layout back to this type, so the two must change together.
    auto *groups = new QVBoxLayout(m_content);
    groups->setContentsMargins({});
    groups->setSpacing(0);
    groups->setAlignment(Qt::AlignHCenter);

    auto *list = new QScrollArea;
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBar(new KLiteScrollBar(Qt::Vertical));
    list->setWidgetResizable(true);
    // Its rows take the keyboard; a stop of its own would show nothing.
    list->setFocusPolicy(Qt::NoFocus);
    list->setWidget(m_content);
    list->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the content's background filling on.
    m_content->setAutoFillBackground(false);

    // Inserted in the order of the Page values, which serve as stack indexes: 0, 1 and 2.
    m_pages->insertWidget(ListPage, list);
    m_pages->insertWidget(LoadingPage, messagePage(tr("Loading…")));
    m_pages->insertWidget(ErrorPage, m_errorPage);
    m_pages->setCurrentIndex(LoadingPage);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(dp(4, 8, 4, 12));
    column->addWidget(m_pages);
}

QString KAppPkgChooseDlgClient::addressTypeName(int type)
{
    // The table holds the untranslated texts and tr() runs on each call, so a static table does
    // not fix the language of its first use.
    static const QHash<int, const char *> names{{TestAddress, QT_TR_NOOP("Test Address")},
                                                {AuditAddress, QT_TR_NOOP("Audit Address")},
                                                {ReadyForAuditAddress, QT_TR_NOOP("Ready For Audit")},
                                                {OnlineAddress, QT_TR_NOOP("Online Address")}};
    return tr(names.value(type, QT_TR_NOOP("Other")));
}

void KAppPkgChooseDlgClient::gotoPage(int index)
{
    // The index is set first, because updateItems() returns at once unless the list page is
    // current.
    m_pages->setCurrentIndex(index);
    updateItems();
}

// updateItems() can call this in turn, but the recursion ends there: with the error page current,
// the nested updateItems() does nothing.
void KAppPkgChooseDlgClient::showError(const QString &message)
{
    m_errorPage->setText(message);
    gotoPage(ErrorPage);
}

void KAppPkgChooseDlgClient::updateItems()
{
    if (m_pages->currentIndex() != ListPage)
        return;

    auto *column = static_cast<QVBoxLayout *>(m_content->layout());
    // takeAt() hands over the layout item but not its widget. The pointer frees the item, spacers
    // included, and the loop ends when takeAt() returns null.
    while (const std::unique_ptr<QLayoutItem> old{column->takeAt(0)}) {
        if (QWidget *widget = old->widget()) {
            // deleteLater() leaves the widget alive until the event loop runs again, so it is
            // hidden now to keep it from showing among the new groups.
            widget->hide();
            widget->deleteLater();
        }
    }
    if (m_dialog->entries().isEmpty()) {
        showError(tr("this app has no validate package"));
        return;
    }

    // The map's key order is the display order: Other (-1) first, then Test, Audit, Ready For
    // Audit and Online. Within a group the entries keep the reply's order.
    QMap<int, QList<AppLaunchInfo>> groups;
    for (const AppLaunchInfo &info : m_dialog->entries())
        groups[addressTypeOf(info)].append(info);

    // Adds up what the column will need; groups of 100 and 80 pixels give 180 plus one scaled
    // spacing. The groups' heights can be read before they are shown, as their constructors fix
    // them.
    int height = 0;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group != groups.cbegin()) {
            column->addSpacing(dp(GroupSpacing));
            height += dp(GroupSpacing);
        }
        auto *item = new KAppVersionInfoItem(m_content, addressTypeName(group.key()), *group);
        connect(item, &KAppVersionInfoItem::runApp, this, &KAppPkgChooseDlgClient::runApp);
        column->addWidget(item);
        height += item->height();
    }
    column->addStretch();
    m_content->setFixedHeight(height);
}
