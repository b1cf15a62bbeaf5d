#pragma once

#include "opensdk/chooser/applaunchinfo.h"
#include "tuzlite/ui/frame/kframeclientwidget.h"

class KAppPkgChooseDlg;
class QLabel;
class QStackedWidget;

/// The pages of the package chooser. It starts on the loading page.
class OPENSDK_AUTOTEST_EXPORT KAppPkgChooseDlgClient : public KFrameClientWidget
{
    Q_OBJECT

public:
    enum Page { ListPage, LoadingPage, ErrorPage };
    /// In the order of the groups.
    enum AddressType { OtherAddress = -1, TestAddress, AuditAddress, ReadyForAuditAddress, OnlineAddress };

    explicit KAppPkgChooseDlgClient(KAppPkgChooseDlg *dialog);

    static QString addressTypeName(int type);

    void gotoPage(int index);
    void showError(const QString &message);
    /// Rebuilds the groups from the dialog's entries, if the list is showing.
    void updateItems();

signals:
    void runApp(const opensdk::AppLaunchInfo &info);

private:
    KAppPkgChooseDlg *const m_dialog;
    QStackedWidget *const m_pages;
    QWidget *const m_content;
    QLabel *const m_errorPage;
};
