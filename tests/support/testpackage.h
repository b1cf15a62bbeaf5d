#pragma once

#include <QJsonObject>
#include <QString>

/// Writes an app package into the pool of the current TestHome, replacing one of the same name. Every call takes effect
/// at once:
///
///     TestPackage("notes").native().app({{"wndsize", "400,300"}}).meta({{"resize", true}})
class TestPackage
{
public:
    /// \a folderName is the app's id, with or without "_<version>". The app is a "component" until told otherwise.
    explicit TestPackage(const QString &folderName);

    /// An app of the container "nativeWindow", with a library of the tests. That of "plainapp" shows a label.
    TestPackage &native(const QString &library = "plainapp");
    /// An app of the container "webWindow" without a library, with \a html as its page.
    TestPackage &web(const QByteArray &html = "<!DOCTYPE html><title>Test</title><p>Test</p>");

    /// Add keys to app.json and to meta.json.
    TestPackage &app(const QJsonObject &values);
    TestPackage &meta(const QJsonObject &values);
    TestPackage &file(const QString &relativePath, const QByteArray &contents);
    /// Puts the file \a source into the package, as the same file where it can.
    TestPackage &place(const QString &source, const QString &relativePath);

    QString id() const { return m_id; }
    QString folder() const { return m_folder; }

private:
    TestPackage &addKeys(const QString &fileName, const QJsonObject &values);

    QString m_id;
    QString m_folder;
};
