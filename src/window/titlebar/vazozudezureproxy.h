#pragma once

#include <QObject>
#include <QVariantMap>

/// The process's one bridge to the advert plug-in, billowad. The application object owns it.
class VAzozuDezureProxy : public QObject
{
    Q_OBJECT

public:
    /// Never null, not even without the plug-in.
    static VAzozuDezureProxy *instance();

    /// Both are null when the plug-in is missing or has nothing to show.
    QWidget *createAdverWidget(QWidget *parent, const QVariantMap &parameters);
    QWidget *createPopularizeWidget(QWidget *parent, const QVariantMap &parameters);

private:
    using WidgetFactory = QWidget *(*)(QWidget *, const QVariantMap &);

    explicit VAzozuDezureProxy(QObject *parent);

    WidgetFactory m_createAdverWidget = nullptr;
    WidgetFactory m_createPopularizeWidget = nullptr;
    // Optional exports of the plug-in; the factories work without them.
    QFunctionPointer m_initAdverWidget = nullptr;
    QFunctionPointer m_initPopularizeWidget = nullptr;
};
