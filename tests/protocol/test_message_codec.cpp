/*
 * Tests encodeMessage and decodeMessage for the game's JSON messages. It checks the exact wire
 * bytes of a move message, a round trip for each message kind with unset optional fields left out,
 * and that null values and unknown keys are read without complaint. It also checks that malformed
 * input fails with an error description, and that enum values out of range are refused when
 * encoding. The helper decoded() wraps decodeMessage so that a failure both marks the test and
 * yields a default message, which lets the comparison after it still run.
 */
#include "protocol/MessageCodec.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A clone from the top-left cell to its diagonal neighbour, shared by the byte-exact test and the
// round-trip table.
const CodableMove cloneToDiagonal { { 0, 0 }, { 1, 1 } };

// On failure this records a non-fatal failure naming the bytes and the error, and returns a
// default GameMessage so the caller's equality check fails visibly instead of crashing.
GameMessage decoded(const std::string &bytes)
{
    std::string error;
    const auto message = decodeMessage(bytes, &error);
    EXPECT_TRUE(message.has_value()) << bytes << ": " << error;
    return message.value_or(GameMessage {});
}

TEST(MessageCodec, MoveMessageOfTheOnlineBoardMatchesTheWireFormByteForByte)
{
    // Player one, priority 4127, clones (0, 0) to (1, 1) and passes the turn.
    const GameMessage message = moveMessage(cloneToDiagonal, false, CellState::player1, 4127);
    // The comparison is plain string equality, so the key order must match exactly: messageType,
    // move, gameState, and inside gameState isPaused, isGameOver, currentPlayer, currentlyPlaying,
    // priority, goneToBackground. There is no whitespace, messageType 0 is a move, and player1 is
    // written as 1.
    const std::string expected = R"({"messageType":0,"move":{"source":{"row":0,"col":0},)"
                                 R"("destination":{"row":1,"col":1}},"gameState":{"isPaused":false,)"
                                 R"("isGameOver":false,"currentPlayer":1,"currentlyPlaying":false,)"
                                 R"("priority":4127,"goneToBackground":false}})";
    std::string error;
    // encodeMessage returns an optional string (it is tested as a bool and dereferenced below),
    // and it is compared here with the plain expected text.
    EXPECT_EQ(encodeMessage(message, &error), expected);
    // Decoding the same bytes must give back an equal message, so the writer and the reader agree
    // on this form.
    EXPECT_EQ(decoded(expected), message);
}

// One round-trip row: the name becomes the test's suffix, and each entry of absentKeys must not
// appear as a quoted key anywhere in the encoding.
struct Kind
{
    const char *name;
    GameMessage message;
    std::vector<std::string> absentKeys;
};

class EveryKind : public testing::TestWithParam<Kind>
{
};

TEST_P(EveryKind, SurvivesTheWireAndLeavesAbsentFieldsOut)
{
    std::string error;
    const auto bytes = encodeMessage(GetParam().message, &error);
    ASSERT_TRUE(bytes) << error;
    // A space anywhere means the output is not compact, and "null" would mean an unset optional
    // was written instead of left out.
    EXPECT_EQ(bytes->find(' '), std::string::npos);
    EXPECT_EQ(bytes->find("null"), std::string::npos);
    for (const auto &key : GetParam().absentKeys)
        EXPECT_EQ(bytes->find("\"" + key + "\""), std::string::npos) << key << " in " << *bytes;
    EXPECT_EQ(decoded(*bytes), GetParam().message);
}

// Each row leaves out the keys its builder does not set. For example, "extremes" fills only
// priority and goneToBackground of the game state, so the four other state keys must be absent,
// and it carries int64 minimum and maximum coordinates and priority through the round trip.
INSTANTIATE_TEST_SUITE_P(MessageCodec, EveryKind,
    testing::Values(Kind { "opening", openingMessage(false, false, 1), { "move" } },
        Kind { "move", moveMessage(cloneToDiagonal, true, CellState::player2, 10000), {} },
        Kind { "pass", moveMessage(std::nullopt, false, CellState::player1, 77), { "move" } },
        Kind { "gameOver", gameOverMessage({ { 4, 7 }, { 2, 6 } }, CellState::player2, false, 3), {} },
        Kind { "background", backgroundNotice(true, CellState::player1, 9), { "move", "currentlyPlaying" } },
        Kind { "bare", GameMessage { MessageType::gameState, std::nullopt, std::nullopt },
            { "move", "gameState" } },
        Kind { "extremes",
            GameMessage { MessageType::move,
                CodableMove { { std::numeric_limits<std::int64_t>::min(), -1 },
                    { std::numeric_limits<std::int64_t>::max(), 0 } },
                GameState { {}, {}, {}, {}, std::numeric_limits<std::int64_t>::min(), false } },
            { "isPaused", "isGameOver", "currentPlayer", "currentlyPlaying" } }),
    [](const auto &info) { return std::string(info.param.name); });

// A null value counts as absent, keys may come in any order, and unknown keys such as "extra"
// (even with an array value) and "note" are skipped.
TEST(MessageCodec, ReadsNullAsAbsentFindsKeysByNameAndIgnoresUnknownKeys)
{
    const GameMessage message
        = decoded(R"({"gameState":{"goneToBackground":true,"priority":5,"isPaused":null,)"
                  R"("extra":[1,2]},"move":null,"messageType":1,"note":"hi"})");
    EXPECT_EQ(message.messageType, MessageType::gameState);
    EXPECT_FALSE(message.move);
    ASSERT_TRUE(message.gameState);
    // isPaused was null in the input, so the optional is left empty rather than set to false.
    EXPECT_FALSE(message.gameState->isPaused);
    EXPECT_EQ(message.gameState->priority, 5);
    EXPECT_TRUE(message.gameState->goneToBackground);

    // messageType is the only required top-level key.
    const GameMessage bare = decoded(R"({"messageType":0})");
    EXPECT_FALSE(bare.move);
    EXPECT_FALSE(bare.gameState);
}

class Malformed : public testing::TestWithParam<const char *>
{
};

// Any bad part fails the whole message: no partial result comes back, and the error text must not
// be empty.
TEST_P(Malformed, FailsTheWholeMessageWithADescription)
{
    std::string error;
    EXPECT_FALSE(decodeMessage(GetParam(), &error));
    EXPECT_FALSE(error.empty());
}

// messageType must be the integer 0 or 1. In a game state, priority and goneToBackground are
// required and may not be null. Priority must be an integer within int64: 9223372036854775808 is
// one past the maximum, and 1e3 and 0.0 count as floats. The booleans must be real booleans, and
// currentPlayer must lie in 0..5. A move needs source and destination objects, each with integer
// row and col.
INSTANTIATE_TEST_SUITE_P(MessageCodec, Malformed,
    testing::Values(
        // not JSON, or not one object
        "", "{", "not json", R"({"messageType":0} trailing)", "[]", "0", "null", "\"text\"",
        // the message type
        R"({})", R"({"messageType":null})", R"({"messageType":2})", R"({"messageType":-1})",
        R"({"messageType":"0"})", R"({"messageType":0.0})", R"({"messageType":1.5})",
        R"({"messageType":true})", R"({"messageType":18446744073709551615})",
        // the game state
        R"({"messageType":1,"gameState":{"goneToBackground":false}})",
        R"({"messageType":1,"gameState":{"priority":1}})",
        R"({"messageType":1,"gameState":{"priority":null,"goneToBackground":false}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":null}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":0}})",
        R"({"messageType":1,"gameState":{"priority":"1","goneToBackground":false}})",
        R"({"messageType":1,"gameState":{"priority":9223372036854775808,"goneToBackground":false}})",
        R"({"messageType":1,"gameState":{"priority":1e3,"goneToBackground":false}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"isPaused":1}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"isGameOver":"true"}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"currentlyPlaying":[]}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"currentPlayer":6}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"currentPlayer":-1}})",
        R"({"messageType":1,"gameState":{"priority":1,"goneToBackground":false,"currentPlayer":true}})",
        R"({"messageType":1,"gameState":[]})", R"({"messageType":1,"gameState":3})",
        // the move
        R"({"messageType":0,"move":{}})", R"({"messageType":0,"move":[0,0,1,1]})",
        R"({"messageType":0,"move":{"source":{"row":0,"col":0}}})",
        R"({"messageType":0,"move":{"source":{"row":0},"destination":{"row":1,"col":1}}})",
        R"({"messageType":0,"move":{"source":{"row":0,"col":0},"destination":{"row":1,"col":null}}})",
        R"({"messageType":0,"move":{"source":{"row":0,"col":0},"destination":{"row":1,"col":1.5}}})",
        R"({"messageType":0,"move":{"source":{"row":"0","col":0},"destination":{"row":1,"col":1}}})",
        R"({"messageType":0,"move":{"source":null,"destination":{"row":1,"col":1}}})",
        R"({"messageType":0,"move":{"source":[0,0],"destination":{"row":1,"col":1}}})"));

// Encoding applies the same range checks the reader applies, so a message that gets written always
// passes decodeMessage.
TEST(MessageCodec, RefusesToWriteWhatNoReaderWouldAccept)
{
    GameMessage message = openingMessage(false, false, 1);
    // 9 lies outside the 0..5 range that CellState accepts on the wire.
    message.gameState->currentPlayer = static_cast<CellState>(9);
    std::string error;
    EXPECT_FALSE(encodeMessage(message, &error));
    EXPECT_FALSE(error.empty());

    message = openingMessage(false, false, 1);
    // 2 lies past the two message types the reader accepts.
    message.messageType = static_cast<MessageType>(2);
    EXPECT_FALSE(encodeMessage(message, &error));
}

} // namespace
