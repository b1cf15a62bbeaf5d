#pragma once

#include "../account/accounthost.h"
#include "support/waituntil.h"

#include <QAbstractButton>

/// The base of the tests of the account widgets: the local services, user 42 signed in, and an app "notes" that was
/// launched from "desk top" and has the pay source "pc notes".
class UserPanelFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    /// The panels' delay of half a second, less what a coarse timer may be early.
    static constexpr int ShortestDelayMs = 450;

    /// Launches the app with further metadata, and waits until it is the active window and has its account area.
    [[nodiscard]] bool launch(const QJsonObject &meta = {}, const QJsonObject &record = {});
    /// Waits until the operations configuration has been applied to the title bar.
    [[nodiscard]] bool waitForConfig(int count = 1) const;
    /// Makes this the configuration of the code, in the home's file. "$BASE" stands for the services' address.
    void setConfig(const QString &code, QByteArray config) const;
    /// Lists the app in the sheet of VIP-card apps, with the code "card".
    void useVipCards() const;

    KAppRuntimeEnv *env() const { return m_app->env(); }
    QAbstractButton *button(const QString &spyName) const;
    QString text(const QString &spyName) const;
    void click(const QString &spyName) const;
    static void movePointerTo(const QWidget *widget);
    void movePointerAway() const;

    /// Waits for the next page that is asked of the services under \a path, closes its window, and returns the address
    /// without the random "payid".
    QString takeOpenedPage(const QString &path);
    static TestHome &home() { return TestHome::current(); }

    LocalServices m_services;
    std::unique_ptr<RunningApp> m_app;

private:
    QMap<QString, int> m_pagesTaken;
};
