/*
 * Gives QML each cell's background picture and its piece animation, read from a pair of conversion
 * lists that come from the match manager or from another owner through setConversionLists(). Each
 * change to the pending list runs followPendingConversions(), which gives the first pending entry
 * of each cell a serial and a scheduler deadline. Either the cell's animation end
 * (conversionFinished) or that deadline calls finishConversion(), which drops the entry through
 * removePending; the owner's change report then starts the next entry. Every list change bumps
 * revision, so cell bindings look again.
 */
#include "game/PieceArt.h"

#include "game/PieceAnimation.h"
#include "match/GameCenterManager.h"
#include "ui/AnimationInfo.h"

#include <QRandomGenerator>
#include <QSet>

PieceArt::PieceArt(QObject *parent)
    : QObject(parent)
{ }

double PieceArt::conversionSeconds()
{
    // Both conversions have the same length; read once from the bundled animation.
    static const double seconds = [] {
        const AnimationInfo info = AnimationInfo::load(QStringLiteral("redToBlue"));
        // The length is frame count divided by frame rate, e.g. 30 frames at 60 fps gives 0.5 s;
        // an invalid file or a zero rate falls back to 0.5 s.
        return info.valid && info.frameRate > 0 ? info.frameCount() / info.frameRate : 0.5;
    }();
    return seconds;
}

void PieceArt::setGameCenterManager(GameCenterManager *manager)
{
    if (!manager) {
        setConversionLists(nullptr, {});
        return;
    }
    setConversionLists(manager,
        { [manager] { return manager->convertedCells(); },
            [manager] { return manager->previouslyConvertedCells(); },
            [manager](const ConvertedCell &entry) {
                manager->removeConvertedCell(entry.row, entry.col, rawValue(entry.byPlayer));
            } });
    // These connections are made only after setConversionLists(), which disconnects the previous
    // owner; connecting first would be undone when the same manager is set again.
    connect(manager, &GameCenterManager::convertedCellsChanged, this, &PieceArt::pendingConversionsChanged);
    connect(manager, &GameCenterManager::previouslyConvertedCellsChanged, this,
        &PieceArt::recordedConversionsChanged);
}

void PieceArt::setConversionLists(QObject *owner, ConversionLists lists)
{
    if (m_listsOwner)
        disconnect(m_listsOwner, nullptr, this, nullptr);
    m_listsOwner = owner;
    m_lists = owner ? std::move(lists) : ConversionLists {};
    followPendingConversions();
    bumpRevision();
}

void PieceArt::pendingConversionsChanged()
{
    followPendingConversions();
    bumpRevision();
}

void PieceArt::recordedConversionsChanged()
{
    bumpRevision();
}

void PieceArt::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

QList<ConvertedCell> PieceArt::pending() const
{
    // Returns an empty list once the owner is destroyed (QPointer) or when no reader was given.
    return m_listsOwner && m_lists.pending ? m_lists.pending() : QList<ConvertedCell> {};
}

QList<ConvertedCell> PieceArt::recorded() const
{
    return m_listsOwner && m_lists.recorded ? m_lists.recorded() : QList<ConvertedCell> {};
}

void PieceArt::followPendingConversions()
{
    QSet<int> waiting;
    for (const ConvertedCell &entry : pending()) {
        // keyOf packs the cell as row*1024+col, e.g. (2, 3) gives 2051.
        const int key = keyOf(entry.row, entry.col);
        // Only a cell's first pending entry gets a deadline; later entries wait until it is
        // removed.
        if (waiting.contains(key))
            continue;
        waiting.insert(key);
        // A cell that already has a deadline keeps its serial, so its running animation is not
        // restarted.
        if (m_deadlines.contains(key))
            continue;
        const int serial = m_nextSerial++;
        const int row = int(entry.row), col = int(entry.col);
        const Scheduler::TaskId task
            = Scheduler::shared().after(conversionSeconds(), this, [this, key, serial, row, col] {
                  // A deadline replaced since scheduling carries a newer serial, so this stale
                  // task does nothing.
                  if (m_deadlines.value(key).serial == serial)
                      finishConversion(row, col);
              });
        m_deadlines.insert(key, { serial, task });
    }
    // Entries cleared from outside take their deadlines with them.
    for (auto it = m_deadlines.begin(); it != m_deadlines.end();) {
        if (waiting.contains(it.key())) {
            ++it;
            continue;
        }
        Scheduler::shared().cancel(it->task);
        it = m_deadlines.erase(it);
    }
}

void PieceArt::setCellCount(int count)
{
    m_pictures.clear();
    for (int i = 0; i < count; ++i)
        m_pictures.push_back(static_cast<int>(QRandomGenerator::global()->bounded(1, 5)));
}

QString PieceArt::cellPicture(int index) const
{
    // Out-of-range indexes, including any asked before setCellCount(), show picture 1.
    const int number = index >= 0 && index < static_cast<int>(m_pictures.size()) ? m_pictures[index] : 1;
    return QStringLiteral("Unselected cell %1").arg(number);
}

QVariantMap PieceArt::animationFor(int row, int col, int player, bool selected) const
{
    std::optional<CellState> pendingBy;
    bool everConverted = false;
    for (const ConvertedCell &entry : pending()) {
        if (entry.row == row && entry.col == col) {
            pendingBy = entry.byPlayer;
            break;
        }
    }
    for (const ConvertedCell &entry : recorded()) {
        if (entry.row == row && entry.col == col) {
            everConverted = true;
            break;
        }
    }
    const PieceAnimation animation = pieceAnimation(
        cellStateFromRaw(player).value_or(CellState::empty), selected, pendingBy, everConverted);
    return { { QStringLiteral("name"), animation.name }, { QStringLiteral("fast"), animation.fast },
        { QStringLiteral("conversion"), animation.isConversion },
        { QStringLiteral("serial"),
            animation.isConversion ? m_deadlines.value(keyOf(row, col)).serial : 0 },
        { QStringLiteral("still"),
            animation.isConversion ? QUrl() : AnimationInfo::stillUrl(animation.name) } };
}

void PieceArt::conversionFinished(int row, int col, int serial)
{
    const auto deadline = m_deadlines.constFind(keyOf(row, col));
    // Reports with a stale serial, or for a cell already finished by its deadline, are ignored.
    if (deadline == m_deadlines.cend() || deadline->serial != serial)
        return;
    finishConversion(row, col);
}

void PieceArt::finishConversion(int row, int col)
{
    const auto deadline = m_deadlines.find(keyOf(row, col));
    if (deadline != m_deadlines.end()) {
        Scheduler::shared().cancel(deadline->task);
        m_deadlines.erase(deadline);
    }
    if (!m_listsOwner || !m_lists.removePending)
        return;
    for (const ConvertedCell &entry : pending()) {
        if (entry.row == row && entry.col == col) {
            // Its change report brings the cell's next pending entry, if any, its own deadline.
            m_lists.removePending(entry);
            return;
        }
    }
}
