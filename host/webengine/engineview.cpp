#include "webengine/engineview.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QWebEngineContextMenuData>

EngineView::EngineView(QWidget *parent)
    : QWebEngineView(parent)
{
    setAcceptDrops(false);
}

void EngineView::contextMenuEvent(QContextMenuEvent *event)
{
    const QWebEngineContextMenuData &target = page()->contextMenuData();
    QVector<QWebEnginePage::WebAction> actions;
    if (target.isContentEditable()) {
        actions = {QWebEnginePage::Undo, QWebEnginePage::Redo,  QWebEnginePage::Cut,
                   QWebEnginePage::Copy, QWebEnginePage::Paste, QWebEnginePage::SelectAll};
    } else if (!target.selectedText().isEmpty()) {
        actions = {QWebEnginePage::Copy};
    } else {
        return;
    }

    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QWebEnginePage::WebAction action : qAsConst(actions))
        menu->addAction(pageAction(action));
    menu->popup(event->globalPos());
}

void EngineView::dragEnterEvent(QDragEnterEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    QWebEngineView::dragEnterEvent(event);
    if (!paths.isEmpty())
        emit filesDragged(paths);
}
