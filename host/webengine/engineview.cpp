/*
 * Adapts the engine's widget to the app's window. An event filter on child widgets added later
 * sees a cancel key before they do and asks EnginePage whether it should leave full screen; a
 * short menu takes the place of the browser's, and dragged local files are announced through
 * filesDragged.
 */
#include "webengine/engineview.h"

#include "tuzlite/ui/frame/kframemenu.h"
#include "webengine/enginepage.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWebEngineContextMenuData>

EngineView::EngineView(QWidget *parent)
    : QWebEngineView(parent)
{
    // While drops are off, Qt does not call dragEnterEvent(), so filesDragged stays silent until
    // setAcceptDrops(true).
    setAcceptDrops(false);
}

void EngineView::childEvent(QChildEvent *event)
{
    // The engine's own widget, which has the keys, is a child; a new one comes with each renderer.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWebEngineView::childEvent(event);
}

bool EngineView::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the engine's widget passes here: only a key press looks any further.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        auto *engine = qobject_cast<EnginePage *>(page());
        if (engine && engine->isFullScreen()) {
            engine->leaveFullScreen();
            // True ends the delivery, so the engine's widget does not get this key press as well.
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

void EngineView::contextMenuEvent(QContextMenuEvent *event)
{
    // Being editable wins over a selection: selected text in an input field gets six actions,
    // selected plain text only Copy, and anything else no menu.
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

    auto *menu = new KFrameMenu(this);
    // popup() returns while the menu is still open, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QWebEnginePage::WebAction action : qAsConst(actions))
        menu->addAction(pageAction(action));
    menu->popup(event->globalPos());
}

void EngineView::dragEnterEvent(QDragEnterEvent *event)
{
    QStringList paths;
    // Other addresses are skipped: one file dragged with one https link gives one path.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    QWebEngineView::dragEnterEvent(event);
    if (!paths.isEmpty())
        emit filesDragged(paths);
}
