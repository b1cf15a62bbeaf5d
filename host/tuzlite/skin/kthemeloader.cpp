#include "tuzlite/skin/kthemeloader.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/jsonfile.h"

#include <QDir>

bool KThemeLoader::setupXml(const QString &file)
{
    m_palette.clear();
    m_classes.clear();

    bool ok = read(file);
    if (ok) {
        const QFileInfo info(file);
        const QDir fragments(info.path() + '/' + info.completeBaseName());
        // With QDir::System, so that a pipe or a device among them is named rather than passed over; a dangling link
        // is as good as no file.
        for (const QString &name : fragments.entryList(QDir::Files | QDir::System, QDir::Name)) {
            if (const QString path = fragments.filePath(name);
                name.endsWith(QLatin1String(".qthm")) && QFileInfo::exists(path))
                ok = read(path) && ok;
        }
    }
    emit changed();
    return ok;
}

void KThemeLoader::resetXml()
{
    m_palette.clear();
    m_classes.clear();
    emit changed();
}

bool KThemeLoader::read(const QString &file)
{
    const vorn::JsonFile json = vorn::JsonFile::read(file);
    if (!json.error.isEmpty())
        KxLoggerLite::writeWarning("skin", json.error);
    if (!json.exists || !json.error.isEmpty())
        return false;

    m_palette.insert(json.object["palette"].toObject().toVariantHash());
    const QJsonObject classes = json.object["classes"].toObject();
    for (auto it = classes.begin(); it != classes.end(); ++it)
        m_classes[it.key()].insert(it.value().toObject().toVariantHash());
    return true;
}
