#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QHash>
#include <QObject>
#include <QVariantHash>

namespace KLiteUi {
/// The dynamic property of a KThemeLoader that names the source it is registered under.
inline constexpr const char *Prop_Source = "source";
} // namespace KLiteUi

/// The contents of one theme: the file "<name>.qthm" and every such file in the folder "<name>" beside it.
class TUZLITE_EXPORT KThemeLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Reads a theme in place of the present contents. A missing file gives false; so does a malformed one, which
    /// is also reported with its name and position.
    bool setupXml(const QString &file);
    void resetXml();

    const QVariantHash &palette() const { return m_palette; }
    const QHash<QString, QVariantHash> &classes() const { return m_classes; }

signals:
    void changed();

private:
    bool read(const QString &file);

    QVariantHash m_palette;
    QHash<QString, QVariantHash> m_classes;
};
