/*
 * Maps an animation's name to its JSON resource under :/animations/ and to a still SVG of the same
 * name, and reads the JSON's size, frame rate, frame range and layer count. stillUrl and load each
 * keep their answer for every name in a function-local static, missing files included, so each
 * resource is looked up or parsed at most once per name.
 */
#include "ui/AnimationInfo.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString animationFile(const QString &name, QLatin1String suffix)
{
    return QStringLiteral(":/animations/") + name + suffix;
}

} // namespace

QString AnimationInfo::resourcePath(const QString &name)
{
    return animationFile(name, QLatin1String(".json"));
}

QUrl AnimationInfo::url(const QString &name)
{
    // ":/animations/x.json" becomes "qrc:/animations/x.json".
    return QUrl(QStringLiteral("qrc") + resourcePath(name));
}

QUrl AnimationInfo::stillUrl(const QString &name)
{
    // Every cell asks again whenever the board changes; the answer never does.
    static QHash<QString, QUrl> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QString path = animationFile(name, QLatin1String(".svg"));
    // An empty name or a missing SVG gives an empty QUrl, which is cached like any other answer.
    const QUrl still = !name.isEmpty() && QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
    cache.insert(name, still);
    return still;
}

AnimationInfo AnimationInfo::load(const QString &name)
{
    // Pieces ask for the same few animations on every rebuild of the board.
    static QHash<QString, AnimationInfo> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QFile file(resourcePath(name));
    AnimationInfo info;
    // An empty name or an unreadable file leaves the default-constructed info, which is cached
    // too.
    if (!name.isEmpty() && file.open(QIODevice::ReadOnly))
        info = parse(file.readAll());
    cache.insert(name, info);
    return info;
}

AnimationInfo AnimationInfo::parse(const QByteArray &json)
{
    AnimationInfo info;
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    info.width = root.value(QLatin1String("w")).toDouble();
    info.height = root.value(QLatin1String("h")).toDouble();
    info.frameRate = root.value(QLatin1String("fr")).toDouble();
    info.inPoint = root.value(QLatin1String("ip")).toInt();
    info.outPoint = root.value(QLatin1String("op")).toInt();
    info.layerCount = int(root.value(QLatin1String("layers")).toArray().size());
    // A missing or non-numeric key reads as 0, and JSON that fails to parse gives an empty object,
    // so either case fails these checks.
    info.valid = info.width > 0 && info.height > 0 && info.frameRate > 0 && info.frameCount() > 0
        && info.layerCount > 0;
    return info;
}
