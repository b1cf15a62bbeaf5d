#pragma once

#include "actions/quickaccess/khalyonwebapphandlerdelegate.h"
#include "quorvane_global.h"

#include <QObject>

/// Pins one app: to quick access through the host's cloud-service proxy, and to the desktop as a shortcut.
class QUORVANE_AUTOTEST_EXPORT KHalyonWebAppExternalAccess : public QObject, public KHalyonWebAppHandlerDelegate
{
    Q_OBJECT

public:
    /// \a scene and \a guide name the settings group of the offers.
    KHalyonWebAppExternalAccess(const QString &appId, const QString &appName, const QString &description,
                                const QString &iconPath, const QString &scene, const QString &guide);

    bool isNoLongerPrompt() const override;
    void setNoLongerPrompt() override;
    bool isDonotAddTemporarily() const override;
    void setDonotAddTemporarily() override;
    qint64 donotAddTemporarilyTime() const override;

    bool checkShortcutCreated() override;
    bool checkQuickAccessCreated() override;
    bool createShortcut() override;
    bool createQuickAccess() override;

signals:
    void notifyCreateQuickAccess(bool ok);
    void notifyWhetherQuickAccessCreated(bool exists);
    /// These two are emitted before their command returns.
    void notifyCreateShortcut(bool ok);
    void notifyWhetherShortcutCreated(bool exists);

private slots:
    void onNotifyCommandResult(bool ok, const QString &, const QString &, const QObject *sender);

private:
    enum class Command { None, Pin, Check };

    bool send(Command command, const QString &text);

    const QString m_appId;
    const QString m_appName;
    const QString m_description;
    const QString m_iconPath;
    const QString m_settingsPrefix;
    Command m_pendingCommand = Command::None;
};
