#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A story video no player can play: a few hundred bytes that are not a video, under a name that
// says it is one. Returns its path, empty when it could not be written.
inline QString writeUndecodableVideo(const QTemporaryDir &dir)
{
    QByteArray bytes;
    quint32 state = 2463534242u;
    for (int i = 0; i < 600; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.append(char(state & 0xff));
    }
    const QString path = dir.filePath(QStringLiteral("undecodable.mp4"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}
