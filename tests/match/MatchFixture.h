#pragma once

#include "MatchFakes.h"
#include "model/Board.h"
#include "match/GameCenterManager.h"
#include "protocol/MessageCodec.h"

#include <QCoreApplication>

#include <memory>

// Everything a person or the peer could see of the match state, to tell whether a message changed it.
struct Snapshot
{
    bool isPaused, isGameOver, currentlyPlaying, otherPlayerPlaying, connectionLost, isMatched;
    CellState currentPlayer;
    int remainingTime;
    qint64 otherPriority;
    QList<ConvertedCell> converted, previouslyConverted;
    Position cells;
    qsizetype sent;

    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

// The online board as the game screen lays it out: 8 rows by 5 columns, player one at (0, 0) and
// (7, 4), player two at (0, 4) and (7, 0).
inline BoardState onlineBoard()
{
    return BoardState(8, 5, GameType::multiplayer, {});
}

// A match state in an online game against "Blue" on a real board: the local side is player two,
// waiting for the opponent's move, with 7 seconds on the clock and its own priority 500.
struct OnlineGame
{
    explicit OnlineGame(bool assignSides = true, BoardState start = onlineBoard())
        : board(std::make_unique<Board>(std::move(start)))
    {
        manager.setPriorityRoll([] { return qint64(500); });
        manager.setConversionFeedback([this] { ++feedbacks; });
        manager.setBoard(board.get());
        manager.startMatch(match);
        if (assignSides) {
            manager.setCurrentPlayer(CellState::player2);
            manager.setOtherPlayerPlaying(true);
        }
        manager.setRemainingTime(7);
        match->sent.clear();
    }

    // Delivers bytes as the game service does: through the match delegate, then the main queue.
    void receive(const QByteArray &bytes)
    {
        match->receive(bytes);
        QCoreApplication::processEvents();
    }
    void receive(const GameMessage &message)
    {
        std::string error;
        receive(QByteArray::fromStdString(encodeMessage(message, &error).value()));
    }

    Snapshot snapshot() const
    {
        return { manager.isPaused(), manager.isGameOver(), manager.currentlyPlaying(),
            manager.otherPlayerPlaying(), manager.connectionLost(), manager.isMatched(),
            manager.currentPlayer(), manager.remainingTime(), manager.otherPriority(),
            manager.convertedCells(), manager.previouslyConvertedCells(), board->state().position(),
            match->sent.size() };
    }

    std::unique_ptr<Board> board;
    GameCenterManager manager { CellState::player1 };
    std::shared_ptr<FakeMatch> match = std::make_shared<FakeMatch>();
    int feedbacks = 0;
};
