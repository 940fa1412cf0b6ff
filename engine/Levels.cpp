/*
 * Holds the level tables, indexed by level number minus one, and derives each map's levels from
 * its number with seven levels per map.
 */
#include "engine/Levels.h"

namespace {

// Rows of each level in number order, paired by index with levelCols; for example, level 1 (index
// 0) is 4 rows by 3 columns.
constexpr std::array<int, levelCount> levelRows
    = { 4, 5, 6, 8, 7, 8, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8 };
constexpr std::array<int, levelCount> levelCols
    = { 3, 5, 4, 5, 5, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5 };

// Each list gives (row, col) cells on its level's board; this one is used at index 4, which is a
// 7x5 board.
constexpr Cell level5[] = { { 1, 2 }, { 5, 2 } };
constexpr Cell level6[] = { { 2, 1 }, { 2, 4 }, { 5, 1 }, { 5, 4 } };
constexpr Cell level7[] = { { 4, 1 }, { 4, 4 } };
constexpr Cell level8[] = { { 2, 1 }, { 1, 2 }, { 6, 2 }, { 5, 3 } };
constexpr Cell level9[] = { { 1, 1 }, { 2, 1 }, { 1, 3 }, { 2, 3 }, { 5, 1 }, { 6, 1 }, { 5, 3 }, { 6, 3 } };
constexpr Cell level10[] = { { 2, 1 }, { 1, 2 }, { 2, 3 }, { 5, 1 }, { 6, 2 }, { 5, 3 } };
constexpr Cell level11[] = { { 1, 1 }, { 2, 2 }, { 1, 3 }, { 6, 1 }, { 5, 2 }, { 6, 3 } };
constexpr Cell level12[] = { { 2, 0 }, { 2, 2 }, { 2, 4 }, { 5, 0 }, { 5, 2 }, { 5, 4 } };
constexpr Cell level13[] = { { 3, 1 }, { 2, 2 }, { 3, 3 }, { 4, 1 }, { 5, 2 }, { 4, 3 } };
constexpr Cell level14[] = { { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0, 3 }, { 1, 3 }, { 1, 4 }, { 6, 0 }, { 6, 1 },
    { 7, 1 }, { 7, 3 }, { 6, 3 }, { 6, 4 } };
constexpr Cell level15[] = { { 0, 2 }, { 1, 1 }, { 2, 2 }, { 5, 3 }, { 6, 2 }, { 7, 2 } };
constexpr Cell level16[]
    = { { 0, 2 }, { 1, 1 }, { 2, 0 }, { 2, 2 }, { 2, 4 }, { 3, 3 }, { 6, 3 }, { 7, 1 }, { 7, 2 } };
constexpr Cell level17[]
    = { { 1, 1 }, { 1, 3 }, { 2, 2 }, { 3, 0 }, { 3, 4 }, { 5, 0 }, { 5, 4 }, { 6, 2 }, { 7, 2 } };
constexpr Cell level18[]
    = { { 0, 2 }, { 0, 3 }, { 2, 0 }, { 2, 1 }, { 2, 4 }, { 4, 2 }, { 6, 0 }, { 6, 3 }, { 6, 4 }, { 7, 2 } };
constexpr Cell level19[] = { { 1, 0 }, { 1, 2 }, { 2, 3 }, { 3, 1 }, { 3, 4 }, { 5, 0 }, { 5, 3 }, { 6, 1 } };
constexpr Cell level20[]
    = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 2, 4 }, { 3, 0 }, { 5, 4 }, { 6, 0 }, { 6, 1 }, { 7, 2 } };
constexpr Cell level21[]
    = { { 0, 1 }, { 0, 3 }, { 1, 0 }, { 1, 4 }, { 2, 2 }, { 5, 2 }, { 6, 0 }, { 6, 4 }, { 7, 1 }, { 7, 3 } };

// The first four entries are empty spans, so those levels start without obstacles.
const std::array<std::span<const Cell>, levelCount> levelObstacles = {
    std::span<const Cell>(),
    {},
    {},
    {},
    level5,
    level6,
    level7,
    level8,
    level9,
    level10,
    level11,
    level12,
    level13,
    level14,
    level15,
    level16,
    level17,
    level18,
    level19,
    level20,
    level21,
};

} // namespace

BoardSize boardSize(GameLevel level)
{
    // Level numbers 1..21 map to indices 0..20; for example, level2_1 (number 8) reads index 7, an
    // 8x5 board.
    const auto index = static_cast<std::size_t>(rawValue(level) - 1);
    return { levelRows[index], levelCols[index] };
}

std::span<const Cell> obstacles(GameLevel level)
{
    return levelObstacles[static_cast<std::size_t>(rawValue(level) - 1)];
}

std::array<GameLevel, levelsPerBundle> levels(GameLevelBundle bundle)
{
    std::array<GameLevel, levelsPerBundle> result {};
    // This is the first level number of the map; for example, bundle2 gives (2 - 1) * 7 + 1 = 8,
    // covering levels 8 to 14.
    const int first = (rawValue(bundle) - 1) * levelsPerBundle + 1;
    for (int i = 0; i < levelsPerBundle; ++i)
        result[static_cast<std::size_t>(i)] = *gameLevelFromRaw(first + i);
    return result;
}

std::array<GameLevel, levelCount> allLevels()
{
    std::array<GameLevel, levelCount> result {};
    // Numbers 1..21 are all valid levels, so each dereference yields a value.
    for (int i = 0; i < levelCount; ++i)
        result[static_cast<std::size_t>(i)] = *gameLevelFromRaw(i + 1);
    return result;
}

std::array<GameLevelBundle, bundleCount> allBundles()
{
    // The maps are listed by hand in number order, matching bundleCount.
    return { GameLevelBundle::bundle1, GameLevelBundle::bundle2, GameLevelBundle::bundle3 };
}
