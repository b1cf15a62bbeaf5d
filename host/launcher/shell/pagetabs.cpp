#include "launcher/shell/pagetabs.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

namespace {

constexpr char TabClass[] = "HostTab";
constexpr int StripHeight = 44;
constexpr int MinTabWidth = 72;
constexpr int MaxTabWidth = 220;
constexpr int Padding = 12;
constexpr int IconSide = 16;
constexpr int IconGap = 8;
constexpr int ButtonSide = 20;

class TabStrip : public QTabBar
{
public:
    explicit TabStrip(QWidget *parent)
        : QTabBar(parent)
    {
        setAttribute(Qt::WA_Hover);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const int text = QFontMetrics(textFont()).horizontalAdvance(tabText(index));
        const int button = tabButton(index, RightSide) ? ButtonSide + IconGap : 0;
        const int width = text + dp(gap().left() + 2 * Padding + IconSide + IconGap + button + 2);
        return {qMin(width, dp(MaxTabWidth)), dp(StripHeight)};
    }

    QSize minimumTabSizeHint(int) const override { return dp(MinTabWidth, StripHeight); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            const QString themeClass = QString(TabClass) + (i == currentIndex() ? "_Current" : "");
            const QRect pill = tabRect(i) - gap() * KLiteStyle::dpiScale();
            KDrawHelper::drawPanel(&painter, pill, themeClass, &option);

            QRect content = pill - dp(Padding, 0, Padding, 0);
            if (const QWidget *button = tabButton(i, RightSide))
                content.setRight(button->x());
            tabIcon(i).paint(&painter, {content.topLeft(), QSize(dp(IconSide), content.height())});
            content.setLeft(content.left() + dp(IconSide + IconGap));
            KDrawHelper::drawText(&painter, content, Qt::AlignVCenter, tabText(i), textFont(), themeClass, &option,
                                  Qt::ElideRight);
        }
    }

private:
    static QMargins gap() { return {6, 6, 0, 6}; }
    static QFont textFont() { return KDrawHelper::getFontFromThemeWithDpi(TabClass, KDrawHelper::Prop_Text); }
};

} // namespace

PageTabs::PageTabs(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new TabStrip(this));
    setDocumentMode(true);
    tabBar()->setExpanding(false);
    tabBar()->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
}

void PageTabs::addPage(QWidget *page, Kind kind)
{
    // A permanent page leads the strip, even when it comes after others.
    const int index = insertTab(kind == Permanent ? 0 : count(), page, page->windowIcon(), page->windowTitle());
    connect(page, &QWidget::windowTitleChanged, this, [this, page](auto &title) { setTabText(indexOf(page), title); });
    connect(page, &QWidget::windowIconChanged, this, [this, page](auto &icon) { setTabIcon(indexOf(page), icon); });
    if (kind == Permanent)
        return;

    auto *button = new KLiteButton(this);
    button->setIcon(KDrawHelper::loadIcon("dialogbox_close"));
    button->setIconSize(dp(12, 12));
    button->setFixedSize(dp(ButtonSide, ButtonSide));
    button->setAccessibleName(tr("Close"));
    connect(button, &KLiteButton::clicked, page, &QWidget::close);
    tabBar()->setTabButton(index, QTabBar::RightSide, button);
}

void PageTabs::setTrailingWidget(QWidget *widget)
{
    auto *corner = new QWidget(this);
    auto *layout = new QHBoxLayout(corner);
    const int margin = (dp(StripHeight) - widget->height()) / 2;
    layout->setContentsMargins(0, margin, margin, margin);
    layout->addWidget(widget);
    setCornerWidget(corner);
}

void PageTabs::tabRemoved(int)
{
    emit pageRemoved();
}

void PageTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), KDrawHelper::paletteColor("window"));
    painter.fillRect(0, tabBar()->geometry().bottom(), width(), 1, KDrawHelper::paletteColor("separator"));
}
