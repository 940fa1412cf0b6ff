#pragma once

#include "engine/Levels.h"
#include "engine/Types.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class GameCenterManager;

// The kinds of screen the root navigation opens over the menu.
enum class Destination {
    tutorialPage,
    gamePage,
};

// The same as QML sees them (`Destination.TutorialPage`): QML enumerators start with a capital.
namespace DestinationQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Destination)

enum Value {
    TutorialPage = static_cast<int>(Destination::tutorialPage),
    GamePage = static_cast<int>(Destination::gamePage),
};
Q_ENUM_NS(Value)
} // namespace DestinationQml

// One entry of the match state's navigation path: which screen it opens and what that screen needs.
// A tutorial entry carries `storyMode` (opened from the map: true; from HOW_TO_PLAY: false); a game
// entry carries the game type, board size, obstacles and level number (0 for none). Every entry
// made gets its own serial, so two visits of the same level are two different entries and the
// screen of the first is replaced, not kept.
class PathEntry
{
    Q_GADGET
    QML_VALUE_TYPE(pathEntry)
    Q_PROPERTY(int destination READ destinationValue CONSTANT)
    Q_PROPERTY(bool storyMode READ storyMode CONSTANT)
    Q_PROPERTY(int gameType READ gameTypeIdentity CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(int cols READ cols CONSTANT)
    Q_PROPERTY(QVariantList obstacles READ obstacleList CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)

public:
    PathEntry() = default;

    static PathEntry tutorial(bool storyMode);
    static PathEntry game(
        GameType gameType, int rows, int cols, const std::vector<Cell> &obstacles, int level = 0);
    static PathEntry levelGame(GameLevel level);
    // The online game: 8 by 5, no obstacles.
    static PathEntry onlineGame();

    Destination destination() const { return m_destination; }
    int destinationValue() const { return static_cast<int>(m_destination); }
    bool storyMode() const { return m_storyMode; }
    GameType gameType() const { return m_gameType; }
    int gameTypeIdentity() const;
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    const std::vector<Cell> &obstacles() const { return m_obstacles; }
    QVariantList obstacleList() const;
    int level() const { return m_level; }

    bool operator==(const PathEntry &other) const { return m_serial == other.m_serial; }

private:
    Destination m_destination = Destination::gamePage;
    bool m_storyMode = false;
    GameType m_gameType = GameType::ai;
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Cell> m_obstacles;
    int m_level = 0;
    int m_serial = 0;
};

// Steps on the match state's path; the root navigation follows them. Going home is the match
// state's own `goHome`.
namespace Navigation {

inline constexpr int onlineRows = 8;
inline constexpr int onlineCols = 5;

// The entry a path value stands for, if it is one (the path may hold values without a screen).
std::optional<PathEntry> entryOf(const QVariant &value);
bool isGamePage(const QVariant &value);

// Opens a screen on top of the current one.
void push(GameCenterManager &manager, const PathEntry &entry);
// Puts a screen in place of the top one (the next level in place of the one just won).
void replaceTop(GameCenterManager &manager, const PathEntry &entry);
// Makes a level (1 to 21) the current level and opens its game; other numbers do nothing.
void openLevel(GameCenterManager &manager, int level);
void openTutorial(GameCenterManager &manager, bool storyMode);

} // namespace Navigation

// The same steps for QML screens: `Navigator.openLevel(gameCenterManager, 3)`.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void openLevel(GameCenterManager *manager, int level);
    Q_INVOKABLE void openTutorial(GameCenterManager *manager, bool storyMode);
    Q_INVOKABLE void goHome(GameCenterManager *manager);
};
