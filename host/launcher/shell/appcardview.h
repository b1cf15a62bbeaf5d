#pragma once

#include <QListView>

class AppListModel;

/// Apps as a grid of cards that share the view's width. A click or Enter opens one.
class AppCardView : public QListView
{
    Q_OBJECT

public:
    /// Small cards show icon and name only, and their view is as high as its rows.
    enum CardSize { Large, Small };

    /// The empty margin around each card, in dp.
    static constexpr int CardMargin = 6;

    AppCardView(CardSize size, QWidget *parent);

    void setApps(const QStringList &ids);
    /// Empty when no card is there.
    QString appAt(const QPoint &position) const;

signals:
    void appActivated(const QString &appId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateGrid();

    const CardSize m_size;
    AppListModel *const m_model;
};
