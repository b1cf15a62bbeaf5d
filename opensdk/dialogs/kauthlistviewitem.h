#pragma once

#include <QWidget>

class QCheckBox;

/// One scope in the authorisations manager: its name and a switch, built when the row is first shown.
class KAuthListViewItem : public QWidget
{
    Q_OBJECT

public:
    KAuthListViewItem(QWidget *parent, const QString &scope, const QString &listName);

    QString scope() const { return m_scope; }
    /// Moves the switch to a Qt::CheckState without a signal.
    void setRowCheckState(int state);

signals:
    /// The user has moved the switch.
    void stateChanged(int state);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onCheckStateChanged(int state);

private:
    void buildRowContent();

    const QString m_scope;
    const QString m_listName;
    Qt::CheckState m_state = Qt::Unchecked;
    QCheckBox *m_switch = nullptr;
};
