#pragma once

#include "QuietFeedback.h"
#include "WinningLine.h"
#include "model/Board.h"
#include "game/BoardInput.h"
#include "game/GameController.h"
#include "match/GameCenterManager.h"
#include "platform/SettingsStore.h"
#include "support/FakeScheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>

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
