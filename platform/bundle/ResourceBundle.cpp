/*
 * Resolves a resource name to a URL by trying each folder in order and returning the first that
 * holds a regular file, as a qrc: URL for resource paths or a file: URL otherwise.
 */
#include "platform/bundle/ResourceBundle.h"

#include <QFileInfo>

ResourceBundle::ResourceBundle(QStringList folders)
    : m_folders(std::move(folders))
{ }

std::optional<QUrl> ResourceBundle::url(const QString &name, const QString &extension) const
{
    // A name that walks out of the bundle folder is not a resource of the bundle.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return std::nullopt;
    for (const QString &folder : m_folders) {
        const QString path = folder + QLatin1Char('/') + name + extension;
        if (!QFileInfo(path).isFile())
            continue;
        // A resource path such as ":/sounds/move.wav" becomes "qrc:/sounds/move.wav".
        if (path.startsWith(QLatin1Char(':')))
            return QUrl(QLatin1String("qrc") + path);
        return QUrl::fromLocalFile(path);
    }
    return std::nullopt;
}

ResourceBundle ResourceBundle::sounds()
{
    return ResourceBundle({ QStringLiteral(":/sounds") });
}
