/*
 * Turns an app's messages into dated lines and sends each to a file, the debugger, both or
 * neither, as the option bits say. The file is opened by the first line meant for it, and lines
 * gather in a buffer that is flushed when the next would overfill it and again on destruction.
 */
#include "infrastructure/sandbox/kveyapplog.h"

#include "infrastructure/sandbox/launchfolders.h"
#include "os/regularfile.h"
#include "vorn/logtext.h"

#include <QDateTime>
#include <QDir>

static constexpr int BufferSize = 256;

KVeyAppLog::KVeyAppLog(const QString &appId, int options, qint64 launchTime)
    : m_options(options)
{
    const QString folder = LaunchFolders(appId, launchTime).logFolder();
    QDir().mkpath(folder);
    m_file.setFileName(folder + '/' + QString::number(QDateTime::currentSecsSinceEpoch()) + ".log");
}

KVeyAppLog::~KVeyAppLog()
{
    flush();
}

void KVeyAppLog::log(const QString &level, const QString &text)
{
    const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss:zzz");
    // The app's text may come from its pages: it must neither forge lines nor reach the terminal of a reader.
    const QByteArray line = QString("[%1][%2]: %3").arg(time, level, vorn::logText(text)).toUtf8();
    if (m_options & WriteToFile)
        write(line);
    if (m_options & EchoToDebugger)
        qDebug("%s", line.constData());
}

void KVeyAppLog::write(const QByteArray &line)
{
    // A failed open drops this line only; the next one tries again. NewOnly refuses a file that
    // already exists, so an earlier log is not overwritten.
    if (!m_file.isOpen()
        && !os::openRegularFileToWrite(m_file, QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        qWarning("Create log file failed: %ls", qUtf16Printable(m_file.fileName()));
        return;
    }
    // Lines are never split: with 200 bytes held, a line of 57 makes 257 and flushes the 200
    // first. A line above the limit is held whole.
    if (m_buffer.size() + line.size() > BufferSize)
        flush();
    m_buffer += line + '\n';
}

void KVeyAppLog::flush()
{
    if (m_file.isOpen() && m_file.write(m_buffer) != m_buffer.size())
        qWarning("Write log failed: %s", m_buffer.constData());
    // Cleared after a failed write too, so the buffer cannot pile up.
    m_buffer.clear();
}
