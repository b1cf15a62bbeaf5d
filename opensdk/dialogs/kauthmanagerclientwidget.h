#pragma once

#include "tuzlite/ui/frame/kframeclientwidget.h"

class KAuthListViewItem;
class KAuthManagerDlg;
class QLabel;
class QListWidget;
struct AuthItem;

/// The contents of the authorisations manager. The rows are rebuilt whenever a record changes.
class KAuthManagerClientWidget : public KFrameClientWidget
{
    Q_OBJECT

public:
    explicit KAuthManagerClientWidget(KAuthManagerDlg *dialog);

signals:
    void authStateChanged(const QString &scope, bool on);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onItemStateChanged(int state);
    void onLoginStatusChanged();
    void onNotifyAuthChanged();
    void onOpenLink(const QString &link);
    void onUpdateProtocolUrl(const QString &privacyUrl = {}, const QString &userUrl = {});

private:
    void buildManagerContent();
    void applyTheme();
    void refreshAuthList();
    void fillAuthList(const QList<AuthItem> &records);
    void confirmWithdrawal(KAuthListViewItem *row);
    void postEvent(const QString &suffix, const QString &key, const QString &value, const QString &scope) const;
    QString themeClass() const;

    KAuthManagerDlg *const m_dialog;
    QLabel *m_agreementLabel = nullptr;
    QLabel *m_header = nullptr;
    QListWidget *m_list = nullptr;
};
