#pragma once

#include "WinningLine.h"
#include "engine/Board.h"
#include "game/BoardInput.h"
#include "game/GameController.h"
#include "match/GameCenterManager.h"
#include "platform/Scheduler.h"
#include "platform/SettingsStore.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/haptics/HapticFeedback.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

// Sound and haptics that only record what they were asked to do.
struct QuietFeedback
{
    QuietFeedback()
    {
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
        SoundManager::setShared(nullptr);
        HapticManager::setShared(nullptr);
    }

    // The sounds started so far, by file name, oldest first.
    QStringList played() const
    {
        QStringList names;
        for (const QString &entry : log->entries) {
            if (entry.endsWith(QLatin1String(" play")))
                names << entry.chopped(5);
        }
        return names;
    }

    QTemporaryDir dir;
    std::shared_ptr<audio::AudioLog> log = std::make_shared<audio::AudioLog>();
    audio::RecordingAudioPlayerFactory factory { log };
    audio::RecordingAudioSession session { log };
    SoundManager sound { factory, session, ResourceBundle({ dir.path() }) };
    haptics::RecordingHapticFeedback feedback;
    HapticManager haptic { feedback };
};

// A level or online game screen's loop without its QML: the fake clock, a settings file of its own
// and a match state, as the application would hand them to the screen.
struct GameFixture
{
    GameFixture()
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        SettingsStore::shared().setBool(QStringLiteral("sound"), true);
    }
    ~GameFixture() { SettingsStore::useFile({}); }

    void openLevel(GameController &game, GameLevel level)
    {
        manager.setCurrentLevel(rawValue(level));
        const BoardSize size = boardSize(level);
        const auto cells = obstacles(level);
        game.setGameCenterManager(&manager);
        game.setup(GameType::ai, size.rows, size.cols, std::vector<Cell>(cells.begin(), cells.end()));
        game.board()->setRandomSeed(7);
        game.handleAppear();
    }

    // The countdown runs 2.3 s before the clock starts to count.
    void finishCountdown() { clock->advance(2.3); }

    static void tap(GameController &game, std::int64_t row, std::int64_t col)
    {
        game.input()->handleCellPress(true, static_cast<int>(row), static_cast<int>(col));
        game.input()->handleCellPress(false, static_cast<int>(row), static_cast<int>(col));
    }

    static void play(GameController &game, const Move &move)
    {
        tap(game, move.source.row, move.source.col);
        tap(game, move.destination.row, move.destination.col);
    }

    // Plays player one's best line against the computer until the game ends.
    void playToTheEnd(GameController &game)
    {
        for (int turn = 0; turn < 60 && !game.showWinMenu(); ++turn) {
            if (manager.currentPlayer() == CellState::player1) {
                const auto move = winningline::bestMove(game.board()->state().position());
                play(game, *move);
            }
            clock->advance(GameController::computerDelay);
        }
    }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    GameCenterManager manager { CellState::player1 };
};
