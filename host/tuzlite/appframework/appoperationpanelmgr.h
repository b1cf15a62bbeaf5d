#pragma once

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace oppanel {
/// Hears how a panel ended; the result is an OperationPanelRequest::Result.
using OperationPanelResponse = std::function<void(const QString &response, int result)>;
} // namespace oppanel
Q_DECLARE_METATYPE(oppanel::OperationPanelResponse)

/// Asks for one operation panel: an offer or an upgrade prompt.
struct OperationPanelRequest
{
    enum TipTime : int { NoTipTime = -1, DefaultTip = 0, PayTip = 1 };

    /// How a panel ended.
    enum Result : int {
        NotShown = 0,  ///< The code has no panel.
        Dismissed = 1, ///< The user closed the panel, or took its offer, and stays in the app.
        Leave = 2,     ///< The user wants the app closed.
    };

    struct PayInfo
    {
        QString payPosition;
        QString component;
        QString payConfig;
        QString csource;
    };

    QString channelCode;
    int tipTime = NoTipTime;
    QString src;
    QString appId;
    QString funcName;
    PayInfo payInfo;
    QVariantMap corvixFilter;
    QPointer<QWidget> parent;
    /// onResponse is called once, after showPanel() has returned, and only while the owner lives.
    QPointer<QObject> owner;
    oppanel::OperationPanelResponse onResponse;
    bool modal = true;
    QVariantMap extraParams;
    /// False for the panel that is shown because the app is about to close, which offers to leave.
    bool appStaysOpen = true;
};

/// Shows operation panels. The sibling library grantwell owns the one instance, and exports GetAppOperationPanelMgr.
class AppOperationPanelMgr
{
public:
    virtual void showPanel(const OperationPanelRequest &request) = 0;
    /// Fetches the panels' configurations ahead, so that they can be shown without a wait.
    virtual void preloadConfig(const QStringList &codes, const QVariantMap &filter, const QVariantMap &extra) = 0;

protected:
    ~AppOperationPanelMgr() = default;
};
