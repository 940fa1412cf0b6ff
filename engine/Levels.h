#pragma once

#include "engine/Types.h"

#include <array>
#include <optional>
#include <span>

// The campaign: 21 levels in three maps, with each level's board size and obstacle cells.

enum class GameLevel : std::uint8_t {
    level1_1 = 1,
    level1_2,
    level1_3,
    level1_4,
    level1_5,
    level1_6,
    level1_7,
    level2_1,
    level2_2,
    level2_3,
    level2_4,
    level2_5,
    level2_6,
    level2_7,
    level3_1,
    level3_2,
    level3_3,
    level3_4,
    level3_5,
    level3_6,
    level3_7,
};

enum class GameLevelBundle : std::uint8_t { bundle1 = 1, bundle2, bundle3 };

inline constexpr int levelCount = 21;
inline constexpr int levelsPerBundle = 7;
inline constexpr int bundleCount = 3;

struct BoardSize
{
    int rows = 0;
    int cols = 0;
    friend constexpr bool operator==(const BoardSize &, const BoardSize &) = default;
};

// The level's number, 1 to 21.
constexpr int rawValue(GameLevel level)
{
    return static_cast<int>(level);
}
constexpr int rawValue(GameLevelBundle bundle)
{
    return static_cast<int>(bundle);
}

// 1..21 give a level; every other number gives none.
constexpr std::optional<GameLevel> gameLevelFromRaw(std::int64_t raw)
{
    if (raw < 1 || raw > levelCount)
        return std::nullopt;
    return static_cast<GameLevel>(raw);
}

// 1..3 give a map; every other number gives none.
constexpr std::optional<GameLevelBundle> gameLevelBundleFromRaw(std::int64_t raw)
{
    if (raw < 1 || raw > bundleCount)
        return std::nullopt;
    return static_cast<GameLevelBundle>(raw);
}

BoardSize boardSize(GameLevel level);
// In the table's order; empty for the first four levels.
std::span<const Cell> obstacles(GameLevel level);

// The level numbered one higher; none after the last.
constexpr std::optional<GameLevel> nextLevel(GameLevel level)
{
    return gameLevelFromRaw(rawValue(level) + 1);
}

constexpr GameLevelBundle bundleOf(GameLevel level)
{
    return static_cast<GameLevelBundle>((rawValue(level) - 1) / levelsPerBundle + 1);
}

// The seven levels of a map in number order.
std::array<GameLevel, levelsPerBundle> levels(GameLevelBundle bundle);
std::array<GameLevel, levelCount> allLevels();
std::array<GameLevelBundle, bundleCount> allBundles();
