/*
 * Builds the path entries that open game screens, and changes the manager's path by copying it,
 * editing the copy and setting it back whole, so each change reaches the manager through one
 * setPath call.
 */
#include "game/GameNavigation.h"

#include "engine/Board.h"
#include "match/GameCenterManager.h"

namespace GameNavigation {

namespace {
int nextSerial()
{
    // The counter lasts for the whole process and its first id is 1, so two entries for the same
    // level still differ by id and compare unequal.
    static int serial = 0;
    return ++serial;
}
} // namespace

QVariantMap gamePage(GameType gameType, int rows, int cols, const std::vector<Cell> &obstacles, int level)
{
    return { { QStringLiteral("page"), QStringLiteral("game") },
        { QStringLiteral("gameType"), identity(gameType) }, { QStringLiteral("rows"), rows },
        { QStringLiteral("cols"), cols }, { QStringLiteral("obstacles"), Board::toVariantList(obstacles) },
        { QStringLiteral("level"), level }, { QStringLiteral("id"), nextSerial() } };
}

QVariantMap levelGame(GameLevel level)
{
    const BoardSize size = boardSize(level);
    // The level's obstacle cells are copied into a vector because gamePage takes one.
    const auto cells = obstacles(level);
    return gamePage(
        GameType::ai, size.rows, size.cols, std::vector<Cell>(cells.begin(), cells.end()), rawValue(level));
}

QVariantMap onlineGame()
{
    // Online games use the fixed 8 by 5 board, with no obstacles and level 0.
    return gamePage(GameType::multiplayer, onlineRows, onlineCols, {});
}

bool isGamePage(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("page")).toString() == QLatin1String("game");
}

void push(GameCenterManager &manager, const QVariantMap &entry)
{
    QVariantList path = manager.path();
    path.append(entry);
    manager.setPath(path);
}

void replaceTop(GameCenterManager &manager, const QVariantMap &entry)
{
    QVariantList path = manager.path();
    // On an empty path nothing is removed, so replaceTop then acts like push.
    if (!path.isEmpty())
        path.removeLast();
    path.append(entry);
    manager.setPath(path);
}

} // namespace GameNavigation
