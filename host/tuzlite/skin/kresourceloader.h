#pragma once

#include "tuzlite/skin/kresourcefiles.h"
#include "tuzlite/tuzlite_global.h"

#include <QIcon>
#include <QObject>
#include <QStringList>

/// Finds icons by name.
class IKResourceLoader
{
public:
    enum PathKind { IconPath = 2 };

    /// Folders are searched in the order in which they were added.
    virtual void addSearchPath(const QString &folder, PathKind kind) = 0;
    /// The icon "<name>.svg" or "<name>.png", null when there is none. \a context decides its surface.
    virtual QIcon icon(const QString &name, const QObject *context = nullptr) const = 0;
    /// Registers a compiled Qt resource file; a relative name is looked for in the suite's resources folder.
    virtual bool registerResource(const QString &file) = 0;

protected:
    ~IKResourceLoader() = default;
};

class TUZLITE_EXPORT KResourceLoader : public QObject, public IKResourceLoader
{
    Q_OBJECT

public:
    explicit KResourceLoader(QObject *parent = nullptr);

    /// The loader behind KDrawHelper::loadIcon() and every skin. It starts out with the suite's shared icons.
    static KResourceLoader &shared();

    void addSearchPath(const QString &folder, PathKind kind) override;
    QIcon icon(const QString &name, const QObject *context = nullptr) const override;
    bool registerResource(const QString &file) override;

private:
    QStringList m_folders;
    KResourceFiles m_resources;
};
