#include "webengine/packagefiles.h"

#include "tuzlite/web/kwebpackage.h"

#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

PackageFileGuard::PackageFileGuard(const QString &appId, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_appId(appId)
{
}

void PackageFileGuard::interceptRequest(QWebEngineUrlRequestInfo &request)
{
    if (request.requestUrl().isLocalFile() && KWebPackage::ofApp(m_appId).resolve(request.requestUrl()).isEmpty())
        request.block(true);
}

void PackageSchemeHandler::registerScheme()
{
    QWebEngineUrlScheme scheme(KWebPackage::LocalScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

PackageSchemeHandler::PackageSchemeHandler(const QString &appId, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_appId(appId)
{
}

void PackageSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    // The initiator is empty for a load that native code started.
    if (!job->initiator().isEmpty() && job->initiator().scheme() != KWebPackage::LocalScheme) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }

    const QString path = KWebPackage::ofApp(m_appId).resolve(job->requestUrl());
    auto *file = new QFile(path, job);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file);
}
