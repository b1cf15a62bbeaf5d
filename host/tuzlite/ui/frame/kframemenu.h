#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

/// A menu drawn from a theme class that extends "KFrameMenu". It stays open while another window opens (see
/// KPopupGuard), so every menu of the product is one of these.
class TUZLITE_EXPORT KFrameMenu : public QMenu
{
    Q_OBJECT

public:
    explicit KFrameMenu(QWidget *parent = nullptr);

    void applyThemeClass(const QString &themeClass);

protected:
    void actionEvent(QActionEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// Widens the menu for the second text of \a action, if it has one.
    void makeRoomFor(const QAction *action);

    /// The widget under the pointer when the menu opened, usually the button that opened it.
    QPointer<QWidget> m_opener;
};

/// A menu item that can carry a quiet second text at its right end.
class TUZLITE_EXPORT KFrameMenuAction : public QAction
{
    Q_OBJECT

public:
    explicit KFrameMenuAction(QObject *parent);
    KFrameMenuAction(const QIcon &icon, const QString &text, QObject *parent);

    QString additionalText() const { return m_additionalText; }
    /// Set it before the item is added to a menu, which then makes room for it.
    void setAdditionalText(const QString &text) { m_additionalText = text; }

private:
    QString m_additionalText;
};
