#pragma once

#include "fetchora/fetchora_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

/// HTTP headers in their order; names are compared ignoring case.
using KDownloadHeaders = QList<QPair<QString, QString>>;

/// The description of one transfer. A plain value.
class FETCHORA_EXPORT KDownloadParams
{
public:
    enum Operation { Download = 2, Post, Put, Get, Delete };
    enum Priority { LowPriority = 1, NormalPriority, HighPriority };

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    int operation() const { return m_operation; }
    void setOperation(int operation) { m_operation = operation; }

    Priority priority() const { return m_priority; }
    void setPriority(Priority priority) { m_priority = priority; }

    /// Whether https may be used. Certificates are always verified, and plain http reaches only this machine.
    bool isSSLEnabled() const { return m_sslEnabled; }
    void setEnableSSL(bool enable) { m_sslEnabled = enable; }

    KDownloadHeaders headers() const { return m_headers; }
    /// Replaces the header of that name, if there is one.
    void setHeader(const QString &name, const QString &value);

    /// The body of the request, whatever the operation. It is sent as JSON unless a "Content-Type" is set.
    QByteArray uploadData() const { return m_uploadData; }
    void setUploadData(const QByteArray &data) { m_uploadData = data; }

    /// The file that a Download replaces once it has succeeded. Without one the data stays in memory.
    QString savePath() const { return m_savePath; }
    void setSavePath(const QString &path) { m_savePath = path; }

private:
    QString m_url;
    int m_operation = Download;
    Priority m_priority = NormalPriority;
    bool m_sslEnabled = false;
    KDownloadHeaders m_headers;
    QByteArray m_uploadData;
    QString m_savePath;
};
