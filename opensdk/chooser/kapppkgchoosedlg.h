#pragma once

#include "opensdk/chooser/applaunchinfo.h"
#include "opensdk/network/requesttask.h"
#include "tuzlite/ui/frame/kframewindow.h"

class KAppPkgChooseDlgClient;
class VAvarEzoNetworkManager;

/// Lets the user pick which published form of an open app to launch. It asks the open platform for them when it is
/// first shown, and leaves the launch to whoever listens to notifyOpenApp().
class OPENSDK_AUTOTEST_EXPORT KAppPkgChooseDlg : public KFrameWindow
{
    Q_OBJECT

public:
    /// \a params come back with the chosen entry.
    KAppPkgChooseDlg(QWidget *parent, const QString &appId, const QVariantMap &params = {});

    const QList<opensdk::AppLaunchInfo> &entries() const { return m_entries; }

signals:
    void notifyOpenApp(const opensdk::AppLaunchInfo &info, const QVariantMap &params);

protected:
    void beforeInitUi() override;
    KFrameClientWidget *createClientWidget() override;

protected slots:
    void onRunApp(const opensdk::AppLaunchInfo &info);
    void onRequestFinished(const opensdk::RequestTask &task);
    void onLoginStatusChanged();

private:
    void sendQuery(const KDownloadResponse &sessionReply);
    void showErrorBox(const QString &message);

    VAvarEzoNetworkManager *const m_network;
    RequestInfo m_query;
    QList<opensdk::AppLaunchInfo> m_entries;
    QVariantMap m_params;
    KAppPkgChooseDlgClient *m_client = nullptr;
};
