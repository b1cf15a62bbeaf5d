#pragma once

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QUrlQuery>

/// The web services on loopback, running for as long as this object lives.
class LocalServices
{
public:
    enum Mode { Plain, UntrustedCertificate };

    /// A request as the services received it.
    struct Request
    {
        QString method;
        QString path;
        QString target;                 ///< the path and the query, still encoded
        QMap<QString, QString> headers; ///< by lower-case name
        QByteArray body;
        QMap<QString, QByteArray> parts; ///< of a multipart body

        QString query(const QString &key) const;
    };

    explicit LocalServices(Mode mode = Plain);
    ~LocalServices();

    /// The base address followed by the path.
    QString url(const QString &path = QString()) const { return m_baseUrl + path; }
    /// The value for "domains" in a home's configuration.
    QJsonObject domains() const { return m_domains; }

    /// The requests so far whose path starts with the prefix; those that are being held count.
    QList<Request> requests(const QString &pathPrefix = QString());
    /// Makes the path, which need not be an endpoint, give this answer, with these further headers.
    void answer(const QString &path, const QByteArray &body, int status = 200, const QString &type = "application/json",
                const QJsonObject &headers = {});
    /// Makes the path as slow as the test needs: its requests wait until release().
    void hold(const QString &path);
    void release(const QString &path);
    /// Forgets the requests, the answers and the holds.
    void reset();
    /// Takes the services down; connections are refused from now on.
    void stop();

private:
    QByteArray readLine();
    QJsonObject send(const QJsonObject &command);

    QProcess m_process;
    QString m_baseUrl;
    QJsonObject m_domains;
};
