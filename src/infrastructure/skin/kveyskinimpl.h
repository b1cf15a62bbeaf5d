#pragma once

#include "tuzlite/skin/kskin.h"

#include <QPointer>

class KVeySkin;

/// The skin of an independent app process, which has no host skin to follow. The application object owns it.
class KVeySkinImpl : public KSkin
{
    Q_OBJECT

public:
    KVeySkinImpl(QObject *parent, KVeySkin *owner);

    /// When off, every switch ends on the light skin.
    void setSwitchable(bool switchable) { m_switchable = switchable; }
    /// Whether this is the photo app, whose skin is a setting of its own.
    bool isPhotoApp() const;
    /// Describes the installation to the engine and installs the first skin.
    void setUp(const QFont &defaultFont);

    bool switchSkin(const QString &name, bool force) override;

protected:
    void buildRccResource(const KLiteSkinInfo &info) override;
    QStringList getIconCachePaths(const KLiteSkinInfo &info) const override;

private:
    QPointer<KVeySkin> m_owner;
    bool m_switchable = true;
};
