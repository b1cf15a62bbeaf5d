#pragma once

#include "actions/quickaccess/khalyonwebapphandlerdelegate.h"
#include "quorvane_global.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class KAppRuntimeEnv;

/// The base of the handlers that walk the user through pinning a new-UI web app. A handler serves one request.
class QUORVANE_AUTOTEST_EXPORT KHalyonWebAppHandler : public QObject
{
    Q_OBJECT

protected:
    /// \a env may be null, and is held weakly.
    KHalyonWebAppHandler(QObject *parent, KAppRuntimeEnv *env);
    ~KHalyonWebAppHandler() override;

    /// Makes the command object, and connects its signals to the slots below.
    void createCommands(const QString &iconPath, const QString &scene, const QString &guide);
    KHalyonWebAppHandlerDelegate &commands() const { return *m_commands; }

    KAppRuntimeEnv *env() const;
    QVariantMap metaData() const;
    /// A text of the metadata's "openPlatform" map.
    QString openPlatformValue(const QString &key) const;
    /// The file that its "shortcutIcon" names; empty when it names none.
    QString shortcutIcon() const;
    QWidget *promptParent() const;
    /// Posts "vas_tabapp_<suffix>".
    void reportTabAppEvent(const QString &suffix, const QString &key, const QString &value) const;

protected slots:
    virtual void onNotifyCreateQuickAccess(bool ok) = 0;
    virtual void onNotifyWhetherQuickAccessCreated(bool exists) = 0;
    virtual void onNotifyCreateShortcut(bool ok) = 0;
    virtual void onNotifyWhetherShortcutCreated(bool exists) = 0;

private:
    const QPointer<KAppRuntimeEnv> m_env;
    std::unique_ptr<KHalyonWebAppHandlerDelegate> m_commands;
};
