#pragma once

#include "tuzlite/script/ituzjscore.h"

#include <QObject>

#include <memory>

class KJSDocument;

/// A browser as the script core knows it. It speaks text only: whoever owns the KWebPage gives it bridgeScript() as a
/// document script, and passes its calls on.
class TUZLITE_EXPORT KJSBrowser : public QObject, public IJSBrowser
{
    Q_OBJECT

public:
    /// \a view is the widget that shows the page, if any, and becomes the parent.
    explicit KJSBrowser(QWidget *view = nullptr);
    ~KJSBrowser() override;

    static QString bridgeScript();

    int id() const { return m_id; }
    WId nativeWindow() const override;
    /// Of the current document; the default value while there is none.
    JSContextEnv context() const;
    /// Lives as long as the current document; null while there is none.
    QObject *documentLifetime() const;
    /// How many native objects the page holds.
    int objectCount() const;

    /// Answers a request of the page. Native code runs in it, which may run an event loop or delete this object.
    QString handleRequest(const QString &request);
    /// Starts a new document in place of the current one.
    void openDocument();
    /// Releases whatever the current document holds and silences its callbacks.
    void closeDocument();

signals:
    /// The page should run \a script when it next can.
    void scriptRequested(const QString &script);

private:
    const int m_id;
    std::shared_ptr<KJSDocument> m_document;
};
