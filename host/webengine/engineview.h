#pragma once

#include <QWebEngineView>

/// The engine's widget without a browser's habits: its menu only edits text, and it reports dragged files. Like a
/// browser, it takes the Escape that leaves full screen, whichever frame has the focus.
class EngineView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit EngineView(QWidget *parent);

signals:
    void filesDragged(const QStringList &paths);

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
};
