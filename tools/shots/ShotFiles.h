#pragma once

// What every screenshot tool does between frames: let the screen run for a while, and write one
// grabbed frame as a PNG, printing its path (or why it could not be written).
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <cstdio>

namespace shots {

inline void settle(int milliseconds)
{
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

// Returns false when the frame is empty or the file could not be written.
inline bool save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString file = dir.filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace shots
