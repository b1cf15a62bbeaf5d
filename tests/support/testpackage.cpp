/*
 * Builds a package folder in the pool by merging keys into its JSON files and adding other files
 * beside them. The methods write at once and return the same object, so calls chain and a later
 * value replaces an earlier one. JSON and text go through TestHome::current(), so a home must be
 * alive.
 */
#include "support/testpackage.h"

#include "support/testhome.h"
#include "support/testpaths.h"
#include "vorn/dirs.h"

#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

TestPackage::TestPackage(const QString &folderName)
    : m_id(QString(folderName).remove(QRegularExpression(R"(_\d+(\.\d+){3}$)")))
    , m_folder(vorn::dirs::addonPool() + '/' + folderName)
{
    QDir(m_folder).removeRecursively();
    app({{"id", m_id},
         {"name", "Test App"},
         {"launcherType", "appframework"},
         {"frmtype", "component"},
         {"wndsize", "800,600"}});
    meta({{"applicationName", "Test App"}});
}

TestPackage &TestPackage::native(const QString &library)
{
    const QString fileName = library + ".so";
    return place(TestPaths::library(library), fileName).app({{"container", "nativeWindow"}, {"library", fileName}});
}

TestPackage &TestPackage::place(const QString &source, const QString &relativePath)
{
    // A hard link, so that a library is loaded once: a symbolic one would lead out of the package.
    const QString path = m_folder + '/' + relativePath;
    // A link cannot cross file systems, so a copy stands in. Neither call makes folders; the
    // package's own exists since the constructor wrote app.json.
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::copy(source, path);
    return *this;
}

TestPackage &TestPackage::web(const QByteArray &html)
{
    addKeys("runinfo.json", {{"withnodll", true}});
    return app({{"container", "webWindow"}}).meta({{"weburl", "index.html"}}).file("index.html", html);
}

TestPackage &TestPackage::app(const QJsonObject &values)
{
    return addKeys("app.json", values);
}

TestPackage &TestPackage::meta(const QJsonObject &values)
{
    return addKeys("meta.json", values);
}

TestPackage &TestPackage::file(const QString &relativePath, const QByteArray &contents)
{
    TestHome::current().write(m_folder + '/' + relativePath, contents);
    return *this;
}

TestPackage &TestPackage::addKeys(const QString &fileName, const QJsonObject &values)
{
    TestHome::current().addKeys(m_folder + '/' + fileName, values);
    return *this;
}
