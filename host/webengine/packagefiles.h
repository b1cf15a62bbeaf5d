#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

/// Blocks every "file" request that leaves the folders of an app's KWebPackage. The engine opens the file itself after
/// the check, so whoever can write those folders can still swap a file in between; the "personallocal" scheme, which
/// serves what it checked, cannot be raced so.
class PackageFileGuard : public QWebEngineUrlRequestInterceptor
{
public:
    PackageFileGuard(const QString &appId, QObject *parent);

    void interceptRequest(QWebEngineUrlRequestInfo &request) override;

private:
    const QString m_appId;
};

/// Serves the folders of an app's KWebPackage under the "personallocal" scheme.
class PackageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    /// Must be called before the engine starts.
    static void registerScheme();

    PackageSchemeHandler(const QString &appId, QObject *parent);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    const QString m_appId;
};
