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
        for (const QString &name : fragments.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QLatin1String(".qthm")))
                ok = read(fragments.filePath(name)) && ok;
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
