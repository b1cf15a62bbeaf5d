/*
 * Runs the web services as a child process and steers them over its standard streams, one line of
 * text at a time. The child first writes its base address, then its domains as JSON. From then on
 * each command is a line of JSON that send() writes, and its reply is read before send() returns,
 * so commands and replies stay paired.
 */
#include "localservices.h"

#include "vorn/process/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>

QString LocalServices::Request::query(const QString &key) const
{
    // The split at "&" comes before the decoding: in "/a?name=x%26y" the value of "name" is "x&y".
    // A target without "?" gives an empty value.
    return QUrlQuery(target.section('?', 1)).queryItemValue(key, QUrl::FullyDecoded);
}

LocalServices::LocalServices(Mode mode)
{
    QStringList arguments{"--control"};
    if (mode == UntrustedCertificate)
        arguments.append("--untrusted");
    // Standard output carries the protocol, so the child's messages go to this process's standard
    // error instead.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setEnvironment(vorn::secrets::childEnvironment());
    m_process.start(QUORVANE_SERVICES_PATH, arguments);
    m_baseUrl = QString::fromUtf8(readLine());
    m_domains = QJsonDocument::fromJson(readLine()).object();
}

LocalServices::~LocalServices()
{
    stop();
}

QList<LocalServices::Request> LocalServices::requests(const QString &pathPrefix)
{
    QList<Request> found;
    const QJsonArray records = send({{"command", "requests"}}).value("requests").toArray();
    for (const QJsonValue &record : records) {
        Request request;
        request.path = record["path"].toString();
        // The child is asked for every request; the prefix is applied here, before the bodies are
        // decoded.
        if (!request.path.startsWith(pathPrefix))
            continue;
        request.method = record["method"].toString();
        request.target = record["target"].toString();
        request.body = QByteArray::fromBase64(record["body"].toString().toLatin1());
        for (const QString &name : record["headers"].toObject().keys())
            request.headers[name] = record["headers"][name].toString();
        for (const QString &name : record["parts"].toObject().keys())
            request.parts[name] = QByteArray::fromBase64(record["parts"][name].toString().toLatin1());
        found.append(request);
    }
    return found;
}

void LocalServices::answer(const QString &path, const QByteArray &body, int status, const QString &type,
                           const QJsonObject &headers)
{
    // Base64 carries arbitrary bytes through a JSON string unchanged.
    const QString encodedBody = QString::fromLatin1(body.toBase64());
    send({{"command", "answer"},
          {"path", path},
          {"status", status},
          {"type", type},
          {"headers", headers},
          {"body", encodedBody}});
}

void LocalServices::hold(const QString &path)
{
    send({{"command", "hold"}, {"path", path}});
}

void LocalServices::release(const QString &path)
{
    send({{"command", "release"}, {"path", path}});
}

void LocalServices::reset()
{
    send({{"command", "reset"}});
}

void LocalServices::stop()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

QByteArray LocalServices::readLine()
{
    // One read may bring just a part of a line. A child that has ended or stays silent past the
    // default timeout aborts the whole test process.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            qFatal("The local services do not answer: %s", qPrintable(m_process.errorString()));
    }
    return m_process.readLine().trimmed();
}

QJsonObject LocalServices::send(const QJsonObject &command)
{
    // Compact JSON has no line breaks of its own, so the newline marks the end of the command.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    return QJsonDocument::fromJson(readLine()).object();
}
