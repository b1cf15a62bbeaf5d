// A page with the two ways to native code that the engine offers: a web channel, and window.prompt.

#include <QApplication>
#include <QWebChannel>
#include <QWebEngineView>

class Echo : public QObject
{
    Q_OBJECT

public slots:
    QString echo(const QString &text) { return text; }
};

class EchoPage : public QWebEnginePage
{
protected:
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &text, QString *answer) override
    {
        *answer = text;
        return true;
    }
};

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    Echo echo;
    QWebChannel channel;
    channel.registerObject("host", &echo);
    EchoPage page;
    page.setWebChannel(&channel);
    page.load(QUrl::fromLocalFile(QApplication::arguments().value(1)));

    QWebEngineView view;
    view.setPage(&page);
    view.resize(800, 600);
    view.show();
    return QApplication::exec();
}

#include "bridge.moc"
