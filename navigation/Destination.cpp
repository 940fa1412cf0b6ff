/*
 * Builds the entries of the match state's navigation path and steps along that path. Each factory
 * fills a PathEntry and stamps it with a fresh serial from one counter; `operator==` compares only
 * that serial, so two entries for the same level never count as equal. The `Navigation` functions
 * wrap entries in QVariant and change the manager's path. `Navigator` forwards QML calls to them
 * after checking the manager pointer.
 */
#include "navigation/Destination.h"

#include "match/GameCenterManager.h"
#include "model/Board.h"

namespace {
// The counter starts at 0 and is pre-incremented, so the first serial is 1 and a
// default-constructed entry (serial 0) never equals a made one.
int nextSerial()
{
    static int serial = 0;
    return ++serial;
}
} // namespace

PathEntry PathEntry::tutorial(bool storyMode)
{
    PathEntry entry;
    entry.m_destination = Destination::tutorialPage;
    entry.m_storyMode = storyMode;
    entry.m_gameType = GameType::tutorial;
    entry.m_serial = nextSerial();
    return entry;
}

PathEntry PathEntry::game(
    GameType gameType, int rows, int cols, const std::vector<Cell> &obstacles, int level)
{
    PathEntry entry;
    entry.m_destination = Destination::gamePage;
    entry.m_gameType = gameType;
    entry.m_rows = rows;
    entry.m_cols = cols;
    entry.m_obstacles = obstacles;
    entry.m_level = level;
    entry.m_serial = nextSerial();
    return entry;
}

// The level's obstacle cells are copied into a vector, and its raw number becomes the entry's
// level, so `level()` gives back the number that `openLevel` accepted.
PathEntry PathEntry::levelGame(GameLevel level)
{
    const BoardSize size = boardSize(level);
    const auto cells = ::obstacles(level);
    return game(
        GameType::ai, size.rows, size.cols, std::vector<Cell>(cells.begin(), cells.end()), rawValue(level));
}

// The level argument is left at its default of 0, which marks a game with no level.
PathEntry PathEntry::onlineGame()
{
    return game(GameType::multiplayer, Navigation::onlineRows, Navigation::onlineCols, {});
}

int PathEntry::gameTypeIdentity() const
{
    return identity(m_gameType);
}

QVariantList PathEntry::obstacleList() const
{
    return Board::toVariantList(m_obstacles);
}

namespace Navigation {

// The meta type must match exactly, so any other value on the path (a string, say) gives nullopt
// rather than being converted.
std::optional<PathEntry> entryOf(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<PathEntry>())
        return std::nullopt;
    return value.value<PathEntry>();
}

bool isGamePage(const QVariant &value)
{
    const std::optional<PathEntry> entry = entryOf(value);
    return entry && entry->destination() == Destination::gamePage;
}

void push(GameCenterManager &manager, const PathEntry &entry)
{
    manager.pushPath(QVariant::fromValue(entry));
}

// On an empty path nothing is removed and the entry is just appended, so this acts as a push. The
// whole list is written back through `setPath`.
void replaceTop(GameCenterManager &manager, const PathEntry &entry)
{
    QVariantList path = manager.path();
    if (!path.isEmpty())
        path.removeLast();
    path.append(QVariant::fromValue(entry));
    manager.setPath(path);
}

// An unknown number returns before `setCurrentLevel`, so the current level stays unchanged and
// nothing is pushed.
void openLevel(GameCenterManager &manager, int level)
{
    const std::optional<GameLevel> chosen = gameLevelFromRaw(level);
    if (!chosen)
        return;
    manager.setCurrentLevel(level);
    push(manager, PathEntry::levelGame(*chosen));
}

void openTutorial(GameCenterManager &manager, bool storyMode)
{
    push(manager, PathEntry::tutorial(storyMode));
}

} // namespace Navigation

// A null manager coming from QML is ignored.
void Navigator::openLevel(GameCenterManager *manager, int level)
{
    if (manager)
        Navigation::openLevel(*manager, level);
}

void Navigator::openTutorial(GameCenterManager *manager, bool storyMode)
{
    if (manager)
        Navigation::openTutorial(*manager, storyMode);
}

void Navigator::goHome(GameCenterManager *manager)
{
    if (manager)
        manager->goHome();
}
