#pragma once

#include <QWebEngineView>

/// The engine's widget without a browser's habits: its menu only edits text, and it reports dragged files.
class EngineView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit EngineView(QWidget *parent);

signals:
    void filesDragged(const QStringList &paths);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
};
