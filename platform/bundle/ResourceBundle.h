#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Finds a named resource compiled into the application, the way a phone app asks its main bundle for
// "move" with ".wav". Each bundle looks in a few resource folders, in order.
class ResourceBundle
{
public:
    // `folders` are resource paths such as ":/sounds" (or ordinary directories, in tests).
    explicit ResourceBundle(QStringList folders);

    // The URL of `name` + `extension` (extension with its leading dot), or none when no folder has it.
    // Resource files come back as qrc: URLs, files on disk as file: URLs.
    std::optional<QUrl> url(const QString &name, const QString &extension) const;

    // The bundle of sound files.
    static ResourceBundle sounds();

private:
    QStringList m_folders;
};
