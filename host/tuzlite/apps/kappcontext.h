#pragma once

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

/// The circumstances of one launch: which app, who asks, with which parameters and over which widget.
class KAppContext
{
public:
    KAppContext() = default;
    explicit KAppContext(QWidget *parent)
        : parentWidget(parent)
    {
    }

    QPointer<QWidget> parentWidget;
    QVariantMap params;
    QString src;
    QString appId;
};

Q_DECLARE_METATYPE(KAppContext)
