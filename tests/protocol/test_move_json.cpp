/*
 * Tests the move JSON helpers and the nlohmann::json conversions they use. encodeMove writes
 * compact JSON, and decodeMove returns an empty result for malformed text. The same malformed text
 * throws when converted with get<CodableMove>. CellState is written as a bare integer in 0..5, and
 * the strict field readers throw WireFormatError for a missing or mistyped field.
 */
#include "protocol/MoveJson.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveJson, WritesCompactlyAndReadsBack)
{
    const CodableMove move { { 3, 2 }, { 1, 2 } };
    const std::string text = encodeMove(move);
    // Keys come out in alphabetical order, destination before source and col before row, as
    // nlohmann::json's default object ordering gives.
    EXPECT_EQ(text, R"({"destination":{"col":2,"row":1},"source":{"col":2,"row":3}})");
    EXPECT_EQ(decodeMove(text), move);
    // The int64 extremes survive the round trip unchanged.
    const CodableMove far { { INT64_MIN, INT64_MAX }, { -1, 0 } };
    EXPECT_EQ(decodeMove(encodeMove(far)), far);
    // Key order is free and extra keys are ignored.
    EXPECT_EQ(
        decodeMove(R"({"x":1,"source":{"row":3,"col":2,"z":[]},"destination":{"col":2,"row":1}})"), move);
}

class MoveJsonRejects : public testing::TestWithParam<const char *>
{
};

TEST_P(MoveJsonRejects, Malformed)
{
    // decodeMove reports failure with an empty result, not an exception.
    EXPECT_FALSE(decodeMove(GetParam())) << GetParam();
    // The same failure surfaces as an exception when the move is read inside a larger message.
    nlohmann::json json;
    // Texts that are not JSON at all, such as the truncated object and the empty string, stop here
    // because there is no value to convert.
    try {
        json = nlohmann::json::parse(GetParam());
    } catch (const nlohmann::json::parse_error &) {
        return;
    }
    // Only the std::exception base is required, so any derived exception type passes this check.
    EXPECT_THROW(json.get<CodableMove>(), std::exception);
}

// Refused: a missing coordinate or endpoint, any float (even a whole 3.0), a string, a boolean or
// null as a coordinate, an array in place of an endpoint object, a row one past int64's maximum,
// and any top level that is not an object.
INSTANTIATE_TEST_SUITE_P(Cases, MoveJsonRejects,
    testing::Values(R"({"source":{"row":3,"col":2},"destination":{"row":1}})", // destination lacks col
        R"({"source":{"row":3,"col":2}})", R"({"destination":{"row":1,"col":2}})",
        R"({"source":{"row":3.0,"col":2},"destination":{"row":1,"col":2}})",
        R"({"source":{"row":3.5,"col":2},"destination":{"row":1,"col":2}})",
        R"({"source":{"row":"3","col":2},"destination":{"row":1,"col":2}})",
        R"({"source":{"row":true,"col":2},"destination":{"row":1,"col":2}})",
        R"({"source":{"row":null,"col":2},"destination":{"row":1,"col":2}})",
        R"({"source":[3,2],"destination":{"row":1,"col":2}})",
        R"({"source":{"row":9223372036854775808,"col":2},"destination":{"row":1,"col":2}})", R"([])", R"(7)",
        R"("move")", R"({"source":{"row":3,"col":2},)", ""));

TEST(CellStateJson, BareIntegerInRange)
{
    EXPECT_EQ(nlohmann::json(CellState::player2).dump(), "2");
    EXPECT_EQ(nlohmann::json::parse("5").get<CellState>(), CellState::obstacle);
    EXPECT_EQ(nlohmann::json::parse("0").get<CellState>(), CellState::empty);
    // 6 and 7 lie above the range and -1 below it; 2.0, a string, null and an object are refused
    // for their type.
    for (const char *bad : { "7", "-1", "6", "2.0", "\"2\"", "null", "{}" })
        EXPECT_THROW(nlohmann::json::parse(bad).get<CellState>(), WireFormatError) << bad;
}

TEST(WireFields, ReadOtherMessagesStrictly)
{
    const auto json = nlohmann::json::parse(R"({"priority":17,"flag":true,"nested":{"a":1}})");
    EXPECT_EQ(protocol::strict::integerField(json, "priority"), 17);
    // A boolean is not accepted as an integer, and a missing key throws instead of yielding a
    // default.
    EXPECT_THROW(protocol::strict::integerField(json, "flag"), WireFormatError);
    EXPECT_THROW(protocol::strict::integerField(json, "missing"), WireFormatError);
    EXPECT_EQ(protocol::strict::objectField(json, "nested").at("a"), 1);
    // objectField refuses a number where an object is expected.
    EXPECT_THROW(protocol::strict::objectField(json, "priority"), WireFormatError);
}

} // namespace
