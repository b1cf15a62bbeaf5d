/*
 * Shows apps as cards in a wrapping grid and signals the id of the one that is opened. The view
 * owns a model of ids, and a delegate paints each card from the model's roles. Cell size flows
 * from the view to the delegate: updateGrid derives it from the width, and sizeHint passes it on.
 * It must run again whenever the width or the number of apps changes, because columns, and the
 * height of a small view, depend on them.
 */
#include "launcher/shell/appcardview.h"

#include "launcher/shell/applistmodel.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace {

struct CardMetrics
{
    int minWidth;
    int height;
    int icon;
    int padding;
};

// Indexed by AppCardView::CardSize, so the order must match the enum. Sizes are in dp.
constexpr CardMetrics Metrics[] = {/* Large */ {300, 104, 48, 16}, /* Small */ {200, 60, 24, 12}};
constexpr int NameHeight = 22;

/// \a text in at most two lines, the second elided.
QStringList twoLines(const QString &text, const QFont &font, int width)
{
    // Only the first line is laid out, to learn where it breaks. The second takes the whole rest,
    // which drawLine elides. An empty text still yields one line, so it takes up height in the
    // card.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    const int split = line.textLength();
    layout.endLayout();
    return split < text.size() ? QStringList{text.left(split).trimmed(), text.mid(split)} : QStringList{text};
}

class CardDelegate : public QStyledItemDelegate
{
public:
    CardDelegate(AppCardView::CardSize size, AppCardView *view)
        : QStyledItemDelegate(view)
        , m_size(size)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_view->gridSize(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const CardMetrics &metrics = Metrics[m_size];
        // Grid cells touch each other. Taking the margin off every side leaves two margins, 12 dp,
        // between neighbouring cards.
        const QRect card = option.rect - (QMargins() + dp(AppCardView::CardMargin));
        QStyleOption state = option;
        // Keyboard focus borrows the look of hovering; the view has no selection that could mark
        // the current card.
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
            state.state |= QStyle::State_MouseOver;
        KDrawHelper::drawPanel(painter, card, "HostAppCard", &state);

        QRect content = card - dp(metrics.padding, 0, metrics.padding, 0);
        const QRect icon(content.topLeft(), QSize(dp(metrics.icon), content.height()));
        index.data(Qt::DecorationRole).value<QIcon>().paint(painter, icon);
        content.setLeft(icon.right() + dp(metrics.padding));

        const QFont detailFont = font("HostAppCard_Description");
        const int detailHeight = QFontMetrics(detailFont).height() + dp(2);
        QStringList details;
        if (m_size == AppCardView::Large)
            details = twoLines(index.data(AppListModel::DescriptionRole).toString().simplified(), detailFont,
                               content.width());

        // Centres the name and its details as one block. At a scale of 1 a large card is 104 - 12
        // = 92 high; with two detail lines of 18 the block is 22 + 36 = 58. The centre is at 45,
        // so top is 45 - 29 = 16, and the added 1 leaves 17 free above and below.
        const int top = content.center().y() - (dp(NameHeight) + details.size() * detailHeight) / 2;
        QRect line(content.left(), top + 1, content.width(), dp(NameHeight));
        drawLine(painter, line, index.data().toString(), "HostAppCard");
        for (const QString &detail : qAsConst(details)) {
            // QRect::bottom() is the last row inside the rectangle, so the next line starts one
            // below it.
            line = QRect(line.left(), line.bottom() + 1, line.width(), detailHeight);
            drawLine(painter, line, detail, "HostAppCard_Description");
        }
    }

private:
    static QFont font(const QString &themeClass)
    {
        return KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text);
    }

    static void drawLine(QPainter *painter, const QRect &rect, const QString &text, const QString &themeClass)
    {
        KDrawHelper::drawText(painter, rect, Qt::AlignVCenter, text, font(themeClass), themeClass, nullptr,
                              Qt::ElideRight);
    }

    const AppCardView::CardSize m_size;
    const AppCardView *const m_view;
};

} // namespace

AppCardView::AppCardView(CardSize size, QWidget *parent)
    : QListView(parent)
    , m_size(size)
    , m_model(new AppListModel(this))
{
    setModel(m_model);
    // The view does not take ownership of a delegate; the parent passed here deletes it.
    setItemDelegate(new CardDelegate(size, this));
    setFlow(LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(NoFrame);
    viewport()->setAutoFillBackground(false);
    // Hover events let the view track the card under the pointer, whose state the delegate hands
    // to drawPanel.
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex &index) { emit appActivated(index.data(AppListModel::IdRole).toString()); });
}

void AppCardView::setApps(const QStringList &ids)
{
    m_model->setApps(ids);
    // Follows the model's change because a small view's height is computed from the row count.
    updateGrid();
    // With unchanged ids the model drops its cached details but signals no reset, so this repaint
    // is what makes it read them again.
    viewport()->update();
}

QString AppCardView::appAt(const QPoint &position) const
{
    // Where no card is, the index is invalid and its data turns into an empty text.
    return indexAt(position).data(AppListModel::IdRole).toString();
}

void AppCardView::resizeEvent(QResizeEvent *event)
{
    updateGrid();
    QListView::resizeEvent(event);
}

void AppCardView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
        emit appActivated(currentIndex().data(AppListModel::IdRole).toString());
    else
        QListView::keyPressEvent(event);
}

void AppCardView::updateGrid()
{
    const CardMetrics &metrics = Metrics[m_size];
    // The view wraps its rows as if the scroll bar were there, whether it is or not.
    const int available = width() - verticalScrollBar()->sizeHint().width() - dp(CardMargin);
    // Large cards with 950 available at a scale of 1: 950 / 300 gives 3 columns, each 316 wide. A
    // view narrower than one card still gets one column.
    const int columns = qMax(1, available / dp(metrics.minWidth));
    const QSize grid(available / columns, dp(metrics.height));
    if (grid != gridSize())
        setGridSize(grid);
    // Rounds up to whole rows: 7 apps in 3 columns give (7 + 2) / 3 = 3 rows, and no apps give
    // height 0.
    if (m_size == Small)
        setFixedHeight((m_model->rowCount() + columns - 1) / columns * grid.height());
}
