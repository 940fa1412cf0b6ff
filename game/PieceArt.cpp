#include "game/PieceArt.h"

#include "game/PieceAnimation.h"
#include "match/GameCenterManager.h"

#include <QRandomGenerator>

PieceArt::PieceArt(QObject *parent)
    : QObject(parent)
{ }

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
        connect(manager, &GameCenterManager::convertedCellsChanged, this, bump);
        connect(manager, &GameCenterManager::previouslyConvertedCellsChanged, this, bump);
    }
    ++m_revision;
    emit revisionChanged();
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
        { QStringLiteral("conversion"), animation.isConversion } };
}

void PieceArt::conversionFinished(int row, int col)
{
    if (!m_manager)
        return;
    for (const ConvertedCell &entry : m_manager->convertedCells()) {
        if (entry.row == row && entry.col == col) {
            m_manager->removeConvertedCell(row, col, rawValue(entry.byPlayer));
            return;
        }
    }
}
