/*
 * Checks the level catalogue against fixed expectations: raw numbers convert only within range,
 * levels run from 1 to levelCount in bundles of seven, and each level has a set board size and
 * obstacle list. The table test also sweeps every level for its obstacle count, that each obstacle
 * lies on the grid, and that none sits on a corner, where the sides' starting pieces go. A last
 * test covers cell-state raw values, game-type identities and the CodableMove round trip.
 */
#include "engine/Levels.h"

#include <gtest/gtest.h>

namespace {

TEST(Levels, NumbersMapsAndNextLevels)
{
    // Raw level numbers run from 1 to 21, so 0, -1 and 22 give an empty optional.
    EXPECT_FALSE(gameLevelFromRaw(0));
    EXPECT_FALSE(gameLevelFromRaw(22));
    EXPECT_FALSE(gameLevelFromRaw(-1));
    EXPECT_EQ(gameLevelFromRaw(21), GameLevel::level3_7);
    EXPECT_EQ(gameLevelFromRaw(8), GameLevel::level2_1);
    // nextLevel crosses bundle boundaries, so the seventh level of bundle one leads to the first
    // of bundle two, but the very last level has no successor.
    EXPECT_FALSE(nextLevel(GameLevel::level3_7));
    EXPECT_EQ(nextLevel(GameLevel::level1_7), GameLevel::level2_1);
    EXPECT_FALSE(gameLevelBundleFromRaw(0));
    EXPECT_FALSE(gameLevelBundleFromRaw(4));
    EXPECT_EQ(gameLevelBundleFromRaw(3), GameLevelBundle::bundle3);

    const auto all = allLevels();
    for (int i = 0; i < levelCount; ++i) {
        EXPECT_EQ(rawValue(all[static_cast<std::size_t>(i)]), i + 1);
        // Integer division gives seven levels per bundle: index 6 (raw 7) is bundle 1 and index 7
        // (raw 8) is bundle 2.
        EXPECT_EQ(rawValue(bundleOf(all[static_cast<std::size_t>(i)])), i / 7 + 1);
    }
    EXPECT_EQ(allBundles(),
        (std::array { GameLevelBundle::bundle1, GameLevelBundle::bundle2, GameLevelBundle::bundle3 }));
    const auto second = levels(GameLevelBundle::bundle2);
    EXPECT_EQ(second.front(), GameLevel::level2_1);
    EXPECT_EQ(second.back(), GameLevel::level2_7);
    for (GameLevel level : levels(GameLevelBundle::bundle3))
        EXPECT_EQ(bundleOf(level), GameLevelBundle::bundle3);
}

TEST(Levels, TheTable)
{
    EXPECT_EQ(boardSize(GameLevel::level1_1), (BoardSize { 4, 3 }));
    EXPECT_EQ(boardSize(GameLevel::level1_3), (BoardSize { 6, 4 }));
    EXPECT_EQ(boardSize(GameLevel::level1_6), (BoardSize { 8, 6 }));
    EXPECT_EQ(boardSize(GameLevel::level1_7), (BoardSize { 9, 6 }));
    EXPECT_TRUE(obstacles(GameLevel::level1_4).empty());
    const auto wall = obstacles(GameLevel::level2_7);
    // The obstacles are compared in list order, not as a set, so the order of the table matters.
    EXPECT_EQ(std::vector<Cell>(wall.begin(), wall.end()),
        (std::vector<Cell> { { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0, 3 }, { 1, 3 }, { 1, 4 }, { 6, 0 }, { 6, 1 },
            { 7, 1 }, { 7, 3 }, { 6, 3 }, { 6, 4 } }));
    const auto last = obstacles(GameLevel::level3_7);
    EXPECT_EQ(std::vector<Cell>(last.begin(), last.end()),
        (std::vector<Cell> { { 0, 1 }, { 0, 3 }, { 1, 0 }, { 1, 4 }, { 2, 2 }, { 5, 2 }, { 6, 0 }, { 6, 4 },
            { 7, 1 }, { 7, 3 } }));

    // Whole-table checks: sizes from 8 on, obstacle counts, every obstacle inside and off the corners.
    const int counts[] = { 0, 0, 0, 0, 2, 4, 2, 4, 8, 6, 6, 6, 6, 12, 6, 9, 9, 10, 8, 9, 10 };
    // counts is indexed by raw value minus one, so level1_5 (raw 5) expects counts[4], which is 2
    // obstacles.
    for (GameLevel level : allLevels()) {
        const BoardSize size = boardSize(level);
        if (rawValue(level) >= 8) {
            EXPECT_EQ(size, (BoardSize { 8, 5 }));
        }
        EXPECT_EQ(obstacles(level).size(), static_cast<std::size_t>(counts[rawValue(level) - 1]))
            << rawValue(level);
        for (const Cell &cell : obstacles(level)) {
            EXPECT_TRUE(cell.row >= 0 && cell.row < size.rows && cell.col >= 0 && cell.col < size.cols);
            // A corner needs both an edge row and an edge column; a cell elsewhere on an edge
            // passes.
            const bool corner = (cell.row == 0 || cell.row == size.rows - 1)
                && (cell.col == 0 || cell.col == size.cols - 1);
            EXPECT_FALSE(corner) << rawValue(level);
        }
    }
}

TEST(Types, RawValuesAndIdentities)
{
    EXPECT_FALSE(cellStateFromRaw(6));
    EXPECT_FALSE(cellStateFromRaw(-1));
    EXPECT_EQ(cellStateFromRaw(5), CellState::obstacle);
    EXPECT_EQ(cellStateFromRaw(2), CellState::player2);
    EXPECT_EQ(identity(GameType::ai), 1);
    EXPECT_EQ(identity(GameType::tutorial), 4);
    const Move move { { 3, 2 }, { 1, 2 } };
    EXPECT_EQ(CodableMove::from(move).toMove(), move);
    EXPECT_EQ(CodableMove::from(move).source, (Coordinate { 3, 2 }));
}

} // namespace
