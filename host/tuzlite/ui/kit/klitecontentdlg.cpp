/*
 * Lays out the whole dialog once, with text, check box and buttons hidden, and lets the setters
 * fill and reveal them. A button click ends the dialog with that place's entry in m_results, while
 * reject() ends it with m_closeResult.
 */
#include "tuzlite/ui/kit/klitecontentdlg.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframeclientwidget.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

constexpr int DefaultWidth = 420;
constexpr int ButtonWidth = 76;

} // namespace

KLiteContentDlg::KLiteContentDlg(QWidget *parent)
    : KFrameWindow(parent)
{
    initUi();
    QWidget *client = clientWidget();

    m_content = new KLiteLabel(client);
    m_content->applyThemeClass("KLiteContentDlg_Text");
    m_content->setWordWrap(true);
    m_content->hide();
    m_body = new QVBoxLayout;
    m_body->setSpacing(dp(12));
    m_body->addWidget(m_content);

    m_checkBox = new QCheckBox(client);
    m_checkBox->hide();
    auto *footer = new QHBoxLayout;
    footer->setSpacing(dp(8));
    footer->addWidget(m_checkBox);
    footer->addStretch();
    for (int place = 0; place < ButtonCount; ++place) {
        auto *button = m_buttons[place] = new KLiteButton(client, KLiteThemeSupports::Medium);
        button->hide();
        footer->addWidget(button);
        // The lambda keeps the place and not the result, so setButtonResult() still takes effect
        // after the connection is made.
        connect(button, &KLiteButton::clicked, this, [this, place] { done(m_results[place]); });
    }

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(dp(24, 0, 24, 24));
    layout->setSpacing(dp(24));
    // The body takes the stretch, which keeps the footer at the bottom when the dialog is taller
    // than its content.
    layout->addLayout(m_body, 1);
    layout->addLayout(footer);

    // Also gives the buttons their theme classes, so it must come after the loop that creates
    // them.
    setDefaultButton(0);
    setContentWidth(dp(DefaultWidth));
}

void KLiteContentDlg::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void KLiteContentDlg::setContentWidth(int width)
{
    setClientSize({width, 0});
}

void KLiteContentDlg::setContent(const QString &text)
{
    m_content->setText(text);
    m_content->setHidden(text.isEmpty());
}

void KLiteContentDlg::setCustomContentWidget(QWidget *widget)
{
    m_body->addWidget(widget);
}

void KLiteContentDlg::setButtonText(int place, const QString &text)
{
    KLiteButton *target = button(place);
    target->setText(text);
    // The hint is read after setText() so that it measures the new text. A hint of 50 px is raised
    // to 76 at scale 1, while one of 110 px stays.
    target->setMinimumWidth(qMax(dp(ButtonWidth), target->sizeHint().width()));
    target->setHidden(text.isEmpty());
}

void KLiteContentDlg::setButtonResult(int place, int result)
{
    // The bounds check of at() throws for a place outside 0 to 2.
    m_results.at(place) = result;
}

void KLiteContentDlg::setDefaultButton(int place)
{
    // A place outside 0 to 2, such as -1, clears the default; the loop below then matches no
    // button and gives them all the assist look.
    KFrameWindow::setDefaultButton(place >= 0 && place < ButtonCount ? m_buttons[place] : nullptr);
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->applyThemeClass(i == place ? "KLiteButton_Text_Major" : "KLiteButton_Text_Assist");
}

void KLiteContentDlg::setCloseButtonResult(int result)
{
    m_closeResult = result;
}

void KLiteContentDlg::setCheckBoxVisible(bool visible)
{
    m_checkBox->setVisible(visible);
}

void KLiteContentDlg::setCheckBoxText(const QString &text)
{
    m_checkBox->setText(text);
}

bool KLiteContentDlg::isChecked() const
{
    return m_checkBox->isChecked();
}

void KLiteContentDlg::reject()
{
    // Replaces the inherited result, so that a dialog that is closed reports what
    // setCloseButtonResult() chose.
    done(m_closeResult);
}
