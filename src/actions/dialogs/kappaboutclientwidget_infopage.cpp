// Part of KAppAboutClientWidget: the layout and the look of the information page.

#include "actions/dialogs/kappaboutclientwidget.h"

#include "actions/dialogs/dialogparts.h"
#include "opensdk/dialogs/stylesheets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframewindow.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/kliteclickablelabel.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The text size used where the theme names no font.
constexpr int TextSize = 12;
constexpr int FeedbackLineHeight = 15;

// With a parent, the layout is installed on that widget at once. Without one it has to be added to
// another layout, which then takes it over. Margins and spacing are zero because the gaps are set
// one by one with addSpacing().
template <typename Layout>
Layout *bareLayout(QWidget *parent = nullptr)
{
    auto *layout = parent ? new Layout(parent) : new Layout;
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

// Pixels rather than points, since the result goes into "px" values of style sheets and rich text.
int themePixelSize(const QString &themeClass, const QString &property)
{
    return KDrawHelper::getFontFromThemeWithDpi(themeClass, property, KDrawHelper::uiFont(TextSize)).pixelSize();
}

// The sheet has no selector, so it applies directly to the label it is set on. Size and colour
// come from the same theme property, each with its own fallback.
QString labelStyleSheet(const QString &themeClass, const QString &property)
{
    return QString("font-size:%1px;color:%2;font-family:'Microsoft YaHei';")
        .arg(themePixelSize(themeClass, property))
        .arg(KDrawHelper::colorToQssRgba(KDrawHelper::getColorFromTheme(themeClass, property, DialogTextColor)));
}

} // namespace

// The stretch between details and footer takes the spare height, which keeps the footer at the
// bottom edge.
QWidget *KAppAboutClientWidget::createInfoPage()
{
    auto *page = new QWidget(this);
    auto *layout = bareLayout<QVBoxLayout>(page);
    layout->setContentsMargins(dp(24, 0, 24, 24));
    layout->addLayout(createHeader(page));
    layout->addSpacing(dp(16));
    layout->addWidget(createDetails(page));
    layout->addStretch(1);
    layout->addLayout(createFooter(page));
    return page;
}

// Creates the labels without text; onUpdateUi() fills them. The name and the version row stand in
// a column to the right of the logo, and the stretch below them holds both at the top.
QLayout *KAppAboutClientWidget::createHeader(QWidget *page)
{
    m_logo = new KLiteLabel(page);
    m_logo->setProperty("qtspyName", "KAppAboutClientWidget_lbLogo");
    m_logo->setFixedSize(dp(LogoSize, LogoSize));
    // Needed because the pixmap may be larger than the label: setLogo() keeps a picture that is
    // not cut at its enlarged size.
    m_logo->setScaledContents(true);

    m_name = new KLiteLabel(page);
    m_name->setProperty("qtspyName", "KAppAboutClientWidget_lbAppName");
    m_name->setFixedHeight(dp(24));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont;
    // The weight is set here because the style sheet from applyTheme() names only size, colour and
    // family.
    nameFont.setWeight(QFont::DemiBold);
    m_name->setFont(nameFont);

    m_version = new KLiteLabel(page);
    m_version->setFixedHeight(dp(18));
    m_upload = new KLiteClickableLabel(page);
    m_upload->applyThemeClass("KLiteClickableLabel");
    m_upload->setUnderlineMode(KLiteClickableLabel::UnderlineOnHover);
    // Wrapped, the long text of the uploaded state would make the dialog taller than its fixed size.
    m_upload->setElideMode(Qt::ElideRight);
    connect(m_upload, &KLiteClickableLabel::labelClickFinished, this, &KAppAboutClientWidget::onShowConfirmDialog);

    auto *versionRow = bareLayout<QHBoxLayout>();
    versionRow->addWidget(m_version, 0, Qt::AlignTop);
    versionRow->addSpacing(dp(16));
    versionRow->addWidget(m_upload);
    versionRow->addStretch();

    auto *column = bareLayout<QVBoxLayout>();
    column->addWidget(m_name);
    column->addSpacing(dp(6));
    column->addLayout(versionRow);
    column->addStretch();

    auto *header = bareLayout<QHBoxLayout>();
    header->addWidget(m_logo, 0, Qt::AlignTop);
    header->addSpacing(dp(16));
    header->addLayout(column, 1);
    return header;
}

// Builds a grid of captions and values inside a scroll area of fixed size. The grid's own height
// is set by updateDetailsHeight(); when it exceeds the area's 120, the text scrolls.
QWidget *KAppAboutClientWidget::createDetails(QWidget *page)
{
    m_scrollArea = new QScrollArea(page);
    m_scrollArea->setFixedSize(dp(425, 120));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet("QScrollArea{background-color:transparent;border:none}");
    m_scrollArea->viewport()->setStyleSheet("background-color:transparent;");
    // Read-only text that the mouse scrolls: a stop for Tab here would be one without a visible focus.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);

    auto *details = new QWidget(m_scrollArea);
    // Lets eventFilter() see the show event, after which the wrapped labels can be measured.
    details->installEventFilter(this);
    m_details = bareLayout<QGridLayout>(details);
    m_details->setContentsMargins(dp(4, 0, 0, 0));
    // Puts the caption in column 0 and returns the empty value label of column 1. The captions are
    // not kept in members; applyTheme() finds them by type.
    const auto addRow = [&](int row, const QString &caption) {
        auto *label = new KLiteLabel(caption, details);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setContentsMargins(dp(0, 0, 4, 0));
        m_details->addWidget(label, row, 0, Qt::AlignTop);

        auto *value = new KLiteLabel(details);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setContentsMargins(dp(0, 0, 0, 4));
        m_details->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignTop);
        return value;
    };

    m_author = addRow(0, tr("Author:"));
    // A wrapped label needs a settled width, since updateDetailsHeight() derives the height from
    // label->width(). The category does not wrap and is measured by its size hint.
    m_author->setFixedWidth(dp(310));
    m_author->setWordWrap(true);
    m_category = addRow(1, tr("Category:"));
    m_declaration = addRow(2, tr("declaration:"));
    m_declaration->setFixedWidth(dp(340));
    m_declaration->setWordWrap(true);
    // A declaration may be plain text or HTML, and the standard one is a paragraph in HTML; Qt
    // tells them apart by the content.
    m_declaration->setTextFormat(Qt::AutoText);
    // The empty row 3 takes the height that is left over, so the three rows above are not pulled
    // apart.
    m_details->setRowStretch(3, 1);
    m_details->setColumnStretch(1, 1);

    // The details follow the width of the viewport, while their fixed height still decides whether
    // there is something to scroll.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(details);
    return m_scrollArea;
}

QLayout *KAppAboutClientWidget::createFooter(QWidget *page)
{
    m_feedback = new KLiteLabel(page);
    m_feedback->setProperty("qtspyName", "KAppAboutClientWidget_lbFeedback");
    m_feedback->setTextFormat(Qt::RichText);
    m_feedback->setWordWrap(true);
    m_feedback->setFixedWidth(dp(200));
    // The hover and pressed look of the link is driven from eventFilter(), which rebuilds the
    // text.
    m_feedback->installEventFilter(this);
    connect(m_feedback, &QLabel::linkActivated, this, &KAppAboutClientWidget::onLbFeedbackLinkClicked);

    auto *confirm = new KLiteButton(page);
    confirm->applyThemeClass("KLiteButton_Text_Major");
    confirm->setProperty("qtspyName", "KAppAboutClientWidget_confirmBtn");
    confirm->setText(tr("confirm"));
    confirm->setFixedHeight(dp(30));
    confirm->setMinimumWidth(dp(80));
    confirm->setContentsMargins(dp(12, 10, 12, 10));
    connect(confirm, &KLiteButton::clicked, this, &KAppAboutClientWidget::confirmClicked);
    // Requires that the widget already belongs to a window; otherwise the button just stays an
    // ordinary one.
    if (KFrameWindow *window = mainWindow())
        window->setDefaultButton(confirm);

    auto *footer = bareLayout<QHBoxLayout>();
    footer->addWidget(m_feedback);
    footer->addStretch(1);
    footer->addWidget(confirm);
    return footer;
}

// Can run only once all pages are built, as it uses the labels unchecked. showEvent() calls it
// before the first onUpdateUi(), so that the texts are measured with their final font.
void KAppAboutClientWidget::applyTheme()
{
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    const QString textSheet = labelStyleSheet(themeClass, KDrawHelper::Prop_Text);
    m_name->setStyleSheet(labelStyleSheet(themeClass, "AppName"));
    m_version->setStyleSheet(textSheet);
    // Reaches the captions as well as the values, because all of them are descendants of the
    // scroll area.
    for (QLabel *label : m_scrollArea->findChildren<QLabel *>())
        label->setStyleSheet(textSheet);
    m_scrollArea->verticalScrollBar()->setStyleSheet(opensdk::scrollBarStyleSheet(themeClass + "_Scroll"));
    // The link carries its colour and size inside its HTML, so a new theme means a new text.
    updateFeedbackLink();
}

// Writes the whole link anew for the current m_linkState. attachPropState() adds the state to the
// property name, so the theme can give hover and press their own colours; where it has none,
// DialogTextColor is used.
void KAppAboutClientWidget::updateFeedbackLink()
{
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    QStyleOption option;
    option.state = m_linkState;
    const QColor color = KDrawHelper::getColorFromTheme(
        themeClass, KDrawHelper::attachPropState("FeedbackLink", &option), DialogTextColor);
    // The address is only a marker: onLbFeedbackLinkClicked() ignores it and emits
    // feedbackClicked().
    const QString link = QString("<a href=\"feedbacklink\" style=\"text-decoration:%1;\">"
                                 "<font family=\"Microsoft YaHei\" style=\"color:%2; font-size:%3px;\">%4</font></a>")
                             .arg("underline", KDrawHelper::colorToQssRgba(color),
                                  QString::number(themePixelSize(themeClass, "FeedbackLink")),
                                  tr("Please comment on the service and give your feedback"));
    // A line height in px alone is only a minimum in Qt's rich text.
    m_feedback->setText(QString("<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed;\">%2</p>")
                            .arg(dp(FeedbackLineHeight))
                            .arg(link));
}

// Fixes the height of each value label, of its grid row and finally of the whole details widget.
// It has to run again whenever a text changes. With label heights of 16, 16 and 48 and an unscaled
// dp(), the rows come to 18 + 18 + 52 = 88, which is raised to 100; a declaration of 90 gives 130
// and scrolls.
void KAppAboutClientWidget::updateDetailsHeight()
{
    constexpr int MinimumHeight = 100;
    // Each label with the gap below it, in the order of the grid rows.
    const std::pair<QLabel *, int> rows[] = {{m_author, 2}, {m_category, 2}, {m_declaration, 4}};

    int row = 0;
    int total = 0;
    for (const auto &[label, gap] : rows) {
        // Applies the style sheet's font first; measured earlier, the text could get the height of
        // another font.
        label->ensurePolished();
        // Lifts the minimum that setFixedHeight() left in the previous run.
        label->setMinimumHeight(0);
        // An empty label or one without wrapping has no use for a height by width and takes its
        // size hint.
        const int height = label->hasHeightForWidth() && !label->text().isEmpty()
                               ? label->heightForWidth(label->width())
                               : label->sizeHint().height();
        label->setFixedHeight(height);
        m_details->setRowMinimumHeight(row++, height + dp(gap));
        total += height + dp(gap);
    }
    m_details->parentWidget()->setFixedHeight(qMax(total, dp(MinimumHeight)));
}
