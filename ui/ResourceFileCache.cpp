/*
 * Copies bundled resources into a cache folder and returns the copy's path. The copy's name joins
 * the resource's stem, a digest of its bytes and its suffix. An intact copy of the same bytes is
 * reused, and after a new copy is written, copies of the same stem and suffix with other digests
 * are removed.
 */
#include "ui/ResourceFileCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace resourcefilecache {

namespace {

QString &chosenDirectory()
{
    // Empty until useDirectory is called, and then directory() falls back to the cache location.
    static QString path;
    return path;
}

} // namespace

void useDirectory(const QString &path)
{
    chosenDirectory() = path;
}

QString directory()
{
    if (!chosenDirectory().isEmpty())
        return chosenDirectory();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/media");
}

QString localCopy(const QString &resourcePath)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = resource.readAll();
    const QFileInfo info(resourcePath);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The first 16 hex characters of the SHA-256 digest, so ":/video/story.mp4" becomes "story-"
    // plus 16 hex digits plus ".mp4".
    const QString digest
        = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));

    QDir dir(directory());
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    const QString target = dir.filePath(stem + QLatin1Char('-') + digest + suffix);
    // The name carries the content; only a copy cut short by a crash can differ, and its size shows it.
    if (QFileInfo(target).size() == bytes.size())
        return target;

    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no partial copy under the target name.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return {};
    // Each '?' matches one character, so the pattern finds every copy of this stem and suffix with
    // a 16-character digest, and all but the new one are deleted.
    for (const QString &old : dir.entryList(
             { stem + QLatin1Char('-') + QString(digest.size(), QLatin1Char('?')) + suffix }, QDir::Files)) {
        if (dir.filePath(old) != target)
            dir.remove(old);
    }
    return target;
}

} // namespace resourcefilecache
