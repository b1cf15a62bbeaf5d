#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QPointer>

class KxWebViewAsynJSObject;

/// The page as its script object sees it: the source of calls, and the place where answers are run.
class TUZLITE_EXPORT KxWebViewJsApiRunner : public QObject
{
    Q_OBJECT

public:
    explicit KxWebViewJsApiRunner(QObject *parent = nullptr);
    ~KxWebViewJsApiRunner() override;

    /// The object that receives the page's calls; held weakly. Without one, calls are dropped.
    void setJavaScriptObject(KxWebViewAsynJSObject *object);
    KxWebViewAsynJSObject *javaScriptObject() const;

    /// The most bytes of data that an answer should carry to the page, such as a file's or a response's content.
    ///
    /// Every answer is a script that the engine copies into the renderer and parses there, and its cost grows faster
    /// than its size. Measured with a text file imported into a page that decodes it: 8 MiB took 0.5 s to arrive and
    /// 240 MB of this process; 16 MiB 0.9 s and 370 MB; 32 MiB 2.8 s and 580 MB; 64 MiB 5.4 s and 1 GB; past about
    /// 260 MiB nothing arrives, and from about 400 MiB the engine aborts the process.
    static constexpr qint64 LargestData = 16 << 20;

    virtual void runJavaScript(const QString &script) = 0;

    /// The document that the page shows now, as KWebPage::documentId() names it; 0 while there is none. A page's
    /// call belongs to the document that made it, and so does the reply.
    virtual qint64 documentId() const { return 0; }

    /// \a text as a JavaScript string literal, quotes included: the only safe way to put data into a script.
    static QString stringLiteral(const QString &text);

private:
    QPointer<KxWebViewAsynJSObject> m_object;
};
