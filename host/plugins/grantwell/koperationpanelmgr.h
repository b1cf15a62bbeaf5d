#pragma once

#include "tuzlite/appframework/appoperationpanelmgr.h"

#include <QHash>
#include <QJsonObject>

/// Shows the panel that the operations configuration has under a request's code: its "title", "content" and "button",
/// and optionally a "link" that the button opens in place of the pay dialog.
///
/// Every request is answered, for an app that waits for its close panel stays open until then.
class KOperationPanelMgr final : public QObject, public AppOperationPanelMgr
{
    Q_OBJECT

public:
    explicit KOperationPanelMgr(QObject *parent);

    void showPanel(const OperationPanelRequest &request) override;
    void preloadConfig(const QStringList &codes, const QVariantMap &filter, const QVariantMap &extra) override;

private:
    void present(const OperationPanelRequest &request, const QJsonObject &panel);

    /// What was fetched ahead for the present user, by code and filter. Each serves one request.
    QHash<QString, QJsonObject> m_preloaded;
};
