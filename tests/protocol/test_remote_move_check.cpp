/*
 * Tests remoteMoveProblem, which checks a move received from the other player. It first checks
 * both cells against the board bounds and calls the rules callback only when both lie inside. An
 * empty result means the move is accepted.
 */
#include "match/protocol/RemoteMoveCheck.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Five rows and eight columns: row 4 and column 7 are the last inside, and row 5 and column 8 are
// outside.
constexpr BoardBounds onlineBoard { 5, 8 };
constexpr auto huge = std::numeric_limits<std::int64_t>::max();
constexpr auto tiny = std::numeric_limits<std::int64_t>::min();

struct Case
{
    const char *name;
    CodableMove move;
    bool legalByRules;
    bool accepted;
    bool rulesAsked;
};

class RemoteMoveCheck : public testing::TestWithParam<Case>
{
};

TEST_P(RemoteMoveCheck, AsksTheRulesOnlyAboutMovesInsideTheGrid)
{
    bool asked = false;
    // The callback records that it was called and answers from the row, so each case checks both
    // the verdict and whether the rules were asked.
    const auto problem = remoteMoveProblem(GetParam().move, onlineBoard, [&](const CodableMove &) {
        asked = true;
        return GetParam().legalByRules;
    });
    EXPECT_EQ(!problem.has_value(), GetParam().accepted);
    EXPECT_EQ(asked, GetParam().rulesAsked);
}

// The out-of-grid rows set legalByRules to true and still expect a refusal with the rules never
// asked, so the bounds check alone rejects them. "extremes" does the same with int64 minimum and
// maximum coordinates.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteMoveCheck,
    testing::Values(Case { "clone", { { 0, 0 }, { 1, 1 } }, true, true, true },
        Case { "jumpFromCorner", { { 4, 7 }, { 2, 6 } }, true, true, true },
        Case { "refusedByRules", { { 0, 0 }, { 1, 1 } }, false, false, true },
        Case { "rowAbove", { { -1, 0 }, { 0, 0 } }, true, false, false },
        Case { "rowBelow", { { 0, 0 }, { 5, 0 } }, true, false, false },
        Case { "colRight", { { 0, 8 }, { 0, 7 } }, true, false, false },
        Case { "colLeft", { { 0, 0 }, { 0, -1 } }, true, false, false },
        Case { "extremes", { { tiny, tiny }, { huge, huge } }, true, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
