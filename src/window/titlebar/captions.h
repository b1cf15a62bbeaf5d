#pragma once

#include <QCoreApplication>
#include <QStringList>

/// A caption from an app's metadata: "context@text" is translated, anything else stands as it is.
inline QString translatedCaption(const QString &caption)
{
    const QStringList parts = caption.split('@');
    if (parts.size() < 2)
        return caption;
    return QCoreApplication::translate(parts.first().toLatin1().constData(), parts.last().toUtf8().constData());
}
