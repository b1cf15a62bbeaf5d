#pragma once

#include <QTabWidget>

/// A strip of tabs over its pages. A tab follows its page's window title and icon, and goes with the page.
class PageTabs : public QTabWidget
{
    Q_OBJECT

public:
    /// The button of a closable tab calls the page's close().
    enum Kind { Permanent, Closable };

    explicit PageTabs(QWidget *parent);

    void addPage(QWidget *page, Kind kind);
    /// Puts \a widget at the far end of the strip.
    void setTrailingWidget(QWidget *widget);

signals:
    void pageRemoved();

protected:
    void tabRemoved(int index) override;
    void paintEvent(QPaintEvent *event) override;
};
