#pragma once

#include "match/ConvertedCell.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class GameCenterManager;

// What each cell of the game board draws: its background picture, drawn once per cell for the life
// of the screen, and the animation of its piece, looked up in two conversion lists: those of the
// match state for a game, or another pair (the tutorial keeps its own).
//
// A pending conversion ends when its animation reports its end or, at the latest, when the
// animation's length has passed on the scheduler: an animation that is replaced, restarted or
// starved of frames never reports, and a pending entry left behind would decide the cell's
// picture for the rest of the run.
class PieceArt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    // Moves on whenever a conversion list changes, so cell bindings look again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit PieceArt(QObject *parent = nullptr);

    // The pending conversions and the record of every conversion, read afresh at each use.
    struct ConversionLists
    {
        std::function<QList<ConvertedCell>()> pending;
        std::function<QList<ConvertedCell>()> recorded;
        // Drops that one pending entry; its owner then tells of the change.
        std::function<void(const ConvertedCell &)> removePending;
    };

    // The match state's lists.
    void setGameCenterManager(GameCenterManager *manager);
    // Lists kept by `owner`, for as long as it lives. The owner reports every change of a list
    // through pendingConversionsChanged() or recordedConversionsChanged().
    void setConversionLists(QObject *owner, ConversionLists lists);
    void pendingConversionsChanged();
    void recordedConversionsChanged();
    void setCellCount(int count);
    int revision() const { return m_revision; }

    // Seconds a conversion animation plays.
    static double conversionSeconds();

    // "Unselected cell 1" to "Unselected cell 4", drawn when the board was made.
    Q_INVOKABLE QString cellPicture(int index) const;
    // {name, fast, conversion, serial} for the piece of `player` (a cell state value) on (row, col).
    // `serial` names the pending conversion being shown, so that the next one on the same cell
    // starts its own animation even when it looks the same. `still` is the picture of a resting
    // animation's last frame, which the cell shows once the animation is over.
    Q_INVOKABLE QVariantMap animationFor(int row, int col, int player, bool selected) const;
    // The conversion animation shown with `serial` has ended: the cell's first pending entry goes,
    // unless it has already gone.
    Q_INVOKABLE void conversionFinished(int row, int col, int serial);

private:
    struct Deadline
    {
        int serial = 0;
        Scheduler::TaskId task = 0;
    };

    void followPendingConversions();
    void bumpRevision();
    QList<ConvertedCell> pending() const;
    QList<ConvertedCell> recorded() const;
    void finishConversion(int row, int col);
    static int keyOf(qint64 row, qint64 col) { return int(row) * 1024 + int(col); }

signals:
    void revisionChanged();

private:
    QPointer<QObject> m_listsOwner;
    ConversionLists m_lists;
    std::vector<int> m_pictures;
    // The first pending conversion of each cell, with the step that ends it in time.
    QHash<int, Deadline> m_deadlines;
    int m_nextSerial = 1;
    int m_revision = 0;
};
