/*
 * Creates an empty file for each sound name in a temporary directory and builds a SoundManager
 * over that directory with recording players, plus a HapticManager over recording feedback. Both
 * are installed as the shared managers while the object lives. played() reads back, from the log
 * the recording player factory and session share, which sounds were started.
 */
#pragma once

#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"
#include "support/RecordingAudio.h"
#include "support/RecordingHapticFeedback.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Sound and haptics that only record what they were asked to do.
struct QuietFeedback
{
    QuietFeedback()
    {
        // Opening a file for writing creates it empty, so each of these names exists in the
        // directory the ResourceBundle is given.
        for (const char *file :
            { "move.wav", "convert.wav", "countdown.mp3", "victory.mp3", "lose.mp3", "soundtrack.wav" }) {
            QFile sound(dir.filePath(QString::fromLatin1(file)));
            sound.open(QIODevice::WriteOnly);
        }
        SoundManager::setShared(&sound);
        HapticManager::setShared(&haptic);
    }
    ~QuietFeedback()
    {
        // Cleared on destruction, so a later test does not reach managers that no longer exist.
        SoundManager::setShared(nullptr);
        HapticManager::setShared(nullptr);
    }

    // The sounds started so far, by file name, oldest first.
    QStringList played() const
    {
        QStringList names;
        // For example "move.wav play" becomes "move.wav": chopped(5) drops the five characters of
        // " play".
        for (const QString &entry : log->entries) {
            if (entry.endsWith(QLatin1String(" play")))
                names << entry.chopped(5);
        }
        return names;
    }

    // Members are built in declaration order: dir and log must exist before the factory, session
    // and SoundManager that take them, and feedback before haptic.
    QTemporaryDir dir;
    std::shared_ptr<audio::AudioLog> log = std::make_shared<audio::AudioLog>();
    audio::RecordingAudioPlayerFactory factory { log };
    audio::RecordingAudioSession session { log };
    SoundManager sound { factory, session, ResourceBundle({ dir.path() }) };
    haptics::RecordingHapticFeedback feedback;
    HapticManager haptic { feedback };
};
