#pragma once

#include "MatchFakes.h"
#include "match/GameCenterManager.h"
#include "match/protocol/MessageCodec.h"

#include <QCoreApplication>

// Everything a person or the peer could see of the match state, to tell whether a message changed it.
struct Snapshot
{
    bool isPaused, isGameOver, currentlyPlaying, otherPlayerPlaying, connectionLost, isMatched;
    CellState currentPlayer;
    int remainingTime;
    qint64 otherPriority;
    QList<ConvertedCell> converted, previouslyConverted;
    size_t movesPlayed;
    qsizetype sent;

    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

// A match state in an online game against "Blue": the local side is player two, waiting for the
// opponent's move, with 7 seconds on the clock and its own priority 500.
struct OnlineGame
{
    explicit OnlineGame(bool assignSides = true)
    {
        manager.setPriorityRoll([] { return qint64(500); });
        manager.setConversionFeedback([this] { ++feedbacks; });
        manager.setBoard(board);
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
            manager.convertedCells(), manager.previouslyConvertedCells(), board->played.size(),
            match->sent.size() };
    }

    GameCenterManager manager { CellState::player1 };
    std::shared_ptr<FakeMatch> match = std::make_shared<FakeMatch>();
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
    int feedbacks = 0;
};
