#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/ikapplogger.h"

#include <QFile>

/// An app's log: dated lines, for a file in the launch's log folder, for the debugger, or for nobody. The runtime
/// environment owns it.
class QUORVANE_AUTOTEST_EXPORT KVeyAppLog : public AppFrameWork::IKAppLogger
{
public:
    enum Option { NoOutput = 0, WriteToFile = 1, EchoToDebugger = 2 };

    KVeyAppLog(const QString &appId, int options, qint64 launchTime);
    ~KVeyAppLog() override;

    void debug(const QString &text) override { log("Debug", text); }
    void critical(const QString &text) override { log("Critical", text); }
    void fatal(const QString &text) override { log("Fatal", text); }
    void warning(const QString &text) override { log("Warning", text); }

private:
    void log(const QString &level, const QString &text);
    void write(const QByteArray &line);
    void flush();

    const int m_options;
    QFile m_file;
    QByteArray m_buffer;
};
