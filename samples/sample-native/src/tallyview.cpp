/*
 * Shows a count with buttons to lower and raise it, and a line for signing in or out. The sandbox
 * holds the count: a button reads the stored value, writes the new one and then updates the label,
 * so the view keeps no number of its own. The account line is filled from the account adapter at
 * construction and at each status change, not by the button that starts signing in or out.
 */
#include "tallyview.h"

#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappsandbox.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QBoxLayout>

namespace {

constexpr char CountKey[] = "count";

KLiteLabel *makeLabel(const QString &themeClass, const QString &text = {})
{
    auto *label = new KLiteLabel(text);
    label->applyThemeClass(themeClass);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

KLiteButton *makeButton(const QString &name, const QString &themeClass, const QString &text = {})
{
    auto *button = new KLiteButton(nullptr, KLiteThemeSupports::Large);
    button->setObjectName(name);
    button->applyThemeClass(themeClass);
    button->setText(text);
    return button;
}

// The row and its widgets have no parent yet; adding the row to the view's layout hands them to
// the view.
QLayout *centredRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

// m_app must stay declared before m_count, since count() already reads the sandbox through it
// while the members are being initialised.
TallyView::TallyView(AppFrameWork::IKAppAdapter *app, QWidget *parent)
    : KLiteWidget(parent)
    , m_app(app)
    , m_count(makeLabel("TallyCount", QString::number(count())))
    , m_user(makeLabel("KLiteLabel_Secondary"))
    , m_accountButton(makeButton("account", "KLiteButton_Link"))
{
    applyThemeClass("TallyView");
    m_count->setObjectName("count");
    m_user->setObjectName("user");
    KLiteButton *less = makeButton("less", "KLiteButton_Text_Assist", tr("One less"));
    KLiteButton *more = makeButton("more", "KLiteButton_Text_Major", tr("One more"));
    less->setMinimumWidth(dp(120));
    more->setMinimumWidth(dp(120));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(24, 24, 24, 12));
    layout->setSpacing(dp(12));
    layout->addStretch();
    layout->addWidget(m_count);
    layout->addWidget(makeLabel("KLiteLabel_Secondary", tr("The count will still be here next time.")));
    layout->addSpacing(dp(16));
    layout->addLayout(centredRow({less, more}));
    layout->addStretch();
    layout->addLayout(centredRow({m_user, m_accountButton}));

    connect(less, &KLiteButton::clicked, this, [this] { setCount(count() - 1); });
    connect(more, &KLiteButton::clicked, this, [this] { setCount(count() + 1); });
    connect(m_accountButton, &KLiteButton::clicked, this, &TallyView::toggleAccount);
    // The handler is given by name, so the string and the slot must be renamed together.
    m_app->registEventsHandler("MenuClicked", this, "onMenuClicked");
    m_app->getAccount()->connectUserStatusChanged(this, SLOT(showAccount()));
    // Fills the two texts that were created empty, without waiting for a first status change.
    showAccount();
}

// A count that was never stored reads as 0.
int TallyView::count() const
{
    return m_app->getSandbox()->value(CountKey, 0).toInt();
}

// The result of the write decides what is shown: with 5 stored, a failed write of 6 shows 5 again.
void TallyView::setCount(int count)
{
    // On a full disk, for one, the count stays what it was, as the next launch will find it.
    m_count->setNum(m_app->getSandbox()->setValue(CountKey, count) ? count : this->count());
}

void TallyView::onMenuClicked(const QVariantMap &item)
{
    if (item.value("name") == "reset")
        setCount(0);
}

void TallyView::showAccount()
{
    AppFrameWork::IKAccountAdapter *account = m_app->getAccount();
    const bool signedIn = account->isLogin();
    m_user->setText(signedIn ? tr("Signed in as %1").arg(account->getUserInfo().userName) : tr("Nobody is signed in"));
    m_accountButton->setText(signedIn ? tr("Sign out") : tr("Sign in"));
}

// Goes by the account's present state, not by the button's text; the new text follows through
// showAccount().
void TallyView::toggleAccount()
{
    AppFrameWork::IKAccountAdapter *account = m_app->getAccount();
    if (account->isLogin())
        account->logout();
    else
        account->login({{"pos", "tally"}});
}
