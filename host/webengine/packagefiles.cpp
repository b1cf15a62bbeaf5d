/*
 * Lets an app's documents reach its package by two routes: the guard vets "file" requests and
 * leaves the reading to the engine, while the scheme handler opens and delivers the file itself.
 * Both look the package up by app id for each request.
 */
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
    // An empty result means that the address is not in the package; requests of other schemes
    // pass.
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
        // A document from https is refused here; one from the local scheme is served.
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }

    // Served from the descriptor that was checked, so that a file swapped for a link afterwards changes nothing.
    QString path;
    std::unique_ptr<QFile> file = KWebPackage::ofApp(m_appId).open(job->requestUrl(), &path);
    if (!file) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The engine reads the file after this function returns, so it must live as long as the job.
    file->setParent(job);
    // The type comes from the file's name alone, without reading its contents.
    job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file.release());
}
