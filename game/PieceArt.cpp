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
        return info.valid && info.frameRate > 0 ? info.frameCount() / info.frameRate : 0.5;
    }();
    return seconds;
}

void PieceArt::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    if (manager) {
        const auto bump = [this] {
            ++m_revision;
            emit revisionChanged();
        };
        connect(manager, &GameCenterManager::convertedCellsChanged, this, [this, bump] {
            followPendingConversions();
            bump();
        });
        connect(manager, &GameCenterManager::previouslyConvertedCellsChanged, this, bump);
    }
    followPendingConversions();
    ++m_revision;
    emit revisionChanged();
}

void PieceArt::followPendingConversions()
{
    QSet<int> pending;
    if (m_manager) {
        for (const ConvertedCell &entry : m_manager->convertedCells()) {
            const int key = keyOf(entry.row, entry.col);
            if (pending.contains(key))
                continue;
            pending.insert(key);
            if (m_deadlines.contains(key))
                continue;
            const int serial = m_nextSerial++;
            const int row = int(entry.row), col = int(entry.col);
            const Scheduler::TaskId task
                = Scheduler::shared().after(conversionSeconds(), this, [this, key, serial, row, col] {
                      if (m_deadlines.value(key).serial == serial)
                          finishConversion(row, col);
                  });
            m_deadlines.insert(key, { serial, task });
        }
    }
    // Entries cleared from outside take their deadlines with them.
    for (auto it = m_deadlines.begin(); it != m_deadlines.end();) {
        if (pending.contains(it.key())) {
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
    const int number = index >= 0 && index < static_cast<int>(m_pictures.size()) ? m_pictures[index] : 1;
    return QStringLiteral("Unselected cell %1").arg(number);
}

QVariantMap PieceArt::animationFor(int row, int col, int player, bool selected) const
{
    std::optional<CellState> pendingBy;
    bool everConverted = false;
    if (m_manager) {
        for (const ConvertedCell &entry : m_manager->convertedCells()) {
            if (entry.row == row && entry.col == col) {
                pendingBy = entry.byPlayer;
                break;
            }
        }
        for (const ConvertedCell &entry : m_manager->previouslyConvertedCells()) {
            if (entry.row == row && entry.col == col) {
                everConverted = true;
                break;
            }
        }
    }
    const PieceAnimation animation = pieceAnimation(
        cellStateFromRaw(player).value_or(CellState::empty), selected, pendingBy, everConverted);
    return { { QStringLiteral("name"), animation.name }, { QStringLiteral("fast"), animation.fast },
        { QStringLiteral("conversion"), animation.isConversion },
        { QStringLiteral("serial"),
            animation.isConversion ? m_deadlines.value(keyOf(row, col)).serial : 0 } };
}

void PieceArt::conversionFinished(int row, int col, int serial)
{
    const auto deadline = m_deadlines.constFind(keyOf(row, col));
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
    if (!m_manager)
        return;
    for (const ConvertedCell &entry : m_manager->convertedCells()) {
        if (entry.row == row && entry.col == col) {
            // Its change signal brings the cell's next pending entry, if any, its own deadline.
            m_manager->removeConvertedCell(row, col, rawValue(entry.byPlayer));
            return;
        }
    }
}
