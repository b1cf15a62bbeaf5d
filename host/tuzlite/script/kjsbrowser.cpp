/*
 * Registers a browser with the script core and keeps at most one document for it, to which the
 * page's requests are passed. openDocument() replaces the document, and closeDocument() leaves
 * none until the next one opens.
 */
#include "tuzlite/script/kjsbrowser.h"

#include "os/regularfile.h"
#include "tuzlite/script/core/kjscore.h"
#include "tuzlite/script/core/kjsdocument.h"
#include "tuzlite/script/kveltoextentionapimgr.h"
#include "tuzlite/util/jsonhelper.h"

#include <QFile>
#include <QWidget>

namespace {

const char PollFunction[] = "__quorvanePoll";

} // namespace

KJSBrowser::KJSBrowser(QWidget *view)
    : QObject(view)
    , m_id(KJSCore::instance().addBrowser(this))
{
}

KJSBrowser::~KJSBrowser()
{
    closeDocument();
    KJSCore::instance().removeBrowser(m_id);
}

QString KJSBrowser::bridgeScript()
{
    QFile source(":/tuzlite/script/bridge.js");
    os::openRegularFile(source);
    const QJsonObject setup{
        {"pollFunction", PollFunction},
        {"extensions", QJsonArray::fromStringList(KVeltoExtentionAPIMgr::getInstance()->extensionNames())},
    };
    // The script source must be a function expression, as it is called at once with host and the
    // setup object. The arg() overload with two arguments replaces both places in one pass, so a
    // "%2" inside the source stays as it is.
    return QString("(%1)(host, %2);").arg(QString::fromUtf8(source.readAll()), JsonHelper::convertQJsonToString(setup));
}

WId KJSBrowser::nativeWindow() const
{
    // Not winId(), which would turn the view and its ancestors into windows of their own.
    const auto *view = qobject_cast<QWidget *>(parent());
    return view ? view->effectiveWinId() : 0;
}

JSContextEnv KJSBrowser::context() const
{
    return m_document ? m_document->context() : JSContextEnv();
}

QObject *KJSBrowser::documentLifetime() const
{
    // Used as the owner in KAsyncScheduler::addTask(), a null from here means that the task is
    // dropped at once.
    return m_document ? m_document->lifetime() : nullptr;
}

int KJSBrowser::objectCount() const
{
    return m_document ? m_document->objectCount() : 0;
}

QString KJSBrowser::handleRequest(const QString &request)
{
    // A copy, so that the document outlives a close during the call.
    const std::shared_ptr<KJSDocument> document = m_document;
    return document ? document->handle(request) : QStringLiteral("{}");
}

void KJSBrowser::openDocument()
{
    closeDocument();
    // The "?.()" makes the script do nothing on a page that has not defined the function.
    const auto wake = [this] { emit scriptRequested(QString("window.%1?.()").arg(PollFunction)); };
    m_document = std::make_shared<KJSDocument>(m_id, wake);
}

void KJSBrowser::closeDocument()
{
    // m_document is emptied before close() runs, so a nested call finds no document and does not
    // close it twice.
    if (const auto document = std::exchange(m_document, nullptr))
        document->close();
}
