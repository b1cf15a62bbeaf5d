/*
 * Builds the consent sentence with its two links, works out how many lines it wraps to, fetches
 * the two addresses and opens a link that the user activates. A dialog makes an Agreement, sizes
 * itself from its line count and shows the text with empty addresses until fetchProtocolUrls()
 * delivers them. The size is measured on that same text, so it holds whatever the addresses turn
 * out to be. The callback of the fetch runs at most once, and not at all when the service address
 * is missing or the reply is unusable.
 */
#include "opensdk/dialogs/agreement.h"

#include "opensdk/network/serviceurl.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/process/kprocess.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace opensdk {
namespace {

constexpr int FontSize = 14;
/// Far more than two addresses take. The time-out counts only silence, so a server that never stops sending would
/// otherwise fill the memory while the dialog is open.
constexpr qint64 MaxProtocolReply = 1 << 20;

// Each dialog translates these in its own context, which the call below is given; listed so that the translations'
// check finds them there.
[[maybe_unused]] constexpr const char *DocumentNameTexts[] = {
    QT_TRANSLATE_NOOP("KAuthConfirmDlg", "<%1>"),
    QT_TRANSLATE_NOOP("KAuthConfirmDlg", "<"),
    QT_TRANSLATE_NOOP("KAuthConfirmDlg", "privacy policy>"),
    QT_TRANSLATE_NOOP("KAuthConfirmDlg", "Terms of service>"),
    QT_TRANSLATE_NOOP("KAuthManagerDlg", "<%1>"),
    QT_TRANSLATE_NOOP("KAuthManagerDlg", "<"),
    QT_TRANSLATE_NOOP("KAuthManagerDlg", "privacy policy>"),
    QT_TRANSLATE_NOOP("KAuthManagerDlg", "Terms of service>"),
};

// A name given by the app is put between brackets. Without one, the opening bracket, the app's
// name and the default ending are joined, and the ending carries the closing bracket. The result
// is plain text, so linkHtml() has to escape the brackets.
QString documentName(const char *context, const QString &name, const QString &appName, const char *defaultEnding)
{
    if (!name.isEmpty())
        return QCoreApplication::translate(context, "<%1>").arg(name);
    return QCoreApplication::translate(context, "<") + appName + QCoreApplication::translate(context, defaultEnding);
}

QString linkHtml(const QString &url, const QString &name)
{
    const QColor color = KDrawHelper::getColorFromTheme("KAuthAgreement", "link", QColor("#1F69E0"));
    // One arg() call with all the values replaces the markers in a single pass; chained calls
    // would also fill a "%2" that happens to stand in an address or a name.
    return QString(R"(<a href="%1" style="text-decoration: none;"><font style="color: %2;">%3</font></a>)")
        .arg(url.toHtmlEscaped(), color.name().toUpper(), name.toHtmlEscaped());
}

/// The addresses by their "type"; nothing when the reply lists none.
std::optional<QHash<QString, QString>> parseProtocolReply(const QByteArray &body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QJsonArray links = reply.value("protocol_info").toArray();
    // An empty or malformed body parses to an empty object, so it ends here in the same way as a
    // refusal.
    if (reply.value("result") != QJsonValue("ok") || links.isEmpty())
        return std::nullopt;

    QHash<QString, QString> urls;
    for (const QJsonValue &link : links)
        urls.insert(link["type"].toString(), link["url"].toString());
    return urls;
}

} // namespace

Agreement::Agreement(const OpenAppInfo &app, const char *context, const QString &lead, const QString &joiner, int width)
    : m_lead(lead)
    , m_joiner(joiner)
    , m_privacyName(documentName(context, app.privacyPolicyName, app.appName, "privacy policy>"))
    , m_termsName(documentName(context, app.userProtocolName, app.appName, "Terms of service>"))
    , m_width(width)
{
}

QString Agreement::text(const QString &privacyUrl, const QString &userUrl) const
{
    return QString(R"(<body style="font-family:'Microsoft YaHei'; font-size:%1px; font-weight:400; )"
                   R"(font-style:normal; ">%2%3%4%5)")
        .arg(QString::number(KLiteStyle::dpiScaled(qreal(FontSize))), m_lead.toHtmlEscaped(),
             linkHtml(privacyUrl, m_privacyName), m_joiner.toHtmlEscaped(), linkHtml(userUrl, m_termsName));
}

int Agreement::lineCount() const
{
    const QFont font = KDrawHelper::uiFont(FontSize);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // The addresses take no room in the visible sentence, so empty ones measure the same as real
    // ones.
    document.setHtml(text({}, {}));
    const int textWidth = QFontMetrics(font).horizontalAdvance(document.toPlainText());
    // Rounds up: at a scale of 1 and a width of 396, a text of 396 pixels gives 1 + int(395 / 396)
    // = 1 line, and one of 397 gives 1 + int(396 / 396) = 2.
    const int filledLines = 1 + int((textWidth - 1) / KLiteStyle::dpiScaled(qreal(m_width)));

    // Wrapping at words can take more lines than the text would fill.
    document.setTextWidth(dp(m_width));
    // Called for its side effect: it makes the document lay itself out, without which the block
    // may have no lines to count yet.
    document.size();
    return qMax(filledLines, document.firstBlock().layout()->lineCount());
}

QSize Agreement::size() const
{
    return dp(m_width, LineHeight * lineCount());
}

void fetchProtocolUrls(QObject *owner, const QString &appId,
                       const std::function<void(const QString &, const QString &)> &done)
{
    const QString origin = serviceUrl("openweb").value_or(QString());
    if (origin.isEmpty())
        return;

    auto *network = new QNetworkAccessManager(owner);
    QObject::connect(network, &QNetworkAccessManager::finished, owner, [network, done](QNetworkReply *reply) {
        // The manager serves this one request and takes the reply, its child, with it. It must go
        // through the event loop, as its own signal is still running.
        network->deleteLater();
        // abort() closes the reply, so an oversized one arrives here no longer open and is treated
        // as an empty body.
        const bool readable = reply->isOpen() && reply->bytesAvailable() <= MaxProtocolReply;
        if (const auto urls = parseProtocolReply(readable ? reply->readAll() : QByteArray()))
            done(urls->value("privacy"), urls->value("user"));
    });
    QNetworkRequest request(origin + "/api/app/auth/protocol?app_id=" + QUrl::toPercentEncoding(appId));
    request.setTransferTimeout();
    QNetworkReply *reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > MaxProtocolReply)
            reply->abort();
    });
}

void openAgreementLink(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // While the addresses are unknown, the links carry an empty one, which is not a valid URL, so
    // activating them does nothing.
    if (url.isValid() && !url.host().isEmpty() && url.scheme() == "https"
        && vorn::guardwell::KProcess::checkUrl(url.toString()))
        QDesktopServices::openUrl(url);
}

} // namespace opensdk
