/*
 * Checks storednumber::toInt against a table of texts: each Row pairs a text with the int it must
 * yield, or nullopt when it must be refused. Each of the four instantiations feeds its rows
 * through the same single test. Accepted texts are whole numbers that fit an int, whether written
 * plainly, with surrounding blanks or a sign, or as a real. Out of range, fractional and
 * non-numeric texts must all come back empty.
 */
#include "platform/StoredNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Row
{
    std::string text;
    std::optional<int> expected;
};

// GoogleTest calls this to print a parameter, so a failing row is shown by its quoted text.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << '"' << row.text << '"';
}

class StoredNumberTest : public testing::TestWithParam<Row>
{
};

TEST_P(StoredNumberTest, ReadsOnlyWholeNumbersTheIntCanHold)
{
    EXPECT_EQ(storednumber::toInt(GetParam().text), GetParam().expected);
}

// The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(InRange, StoredNumberTest,
    testing::Values(Row { "7", 7 }, Row { " 12\t", 12 }, Row { "+3", 3 }, Row { "-2", -2 }, Row { "0", 0 },
        Row { "-0", 0 }, Row { "2147483647", 2147483647 }, Row { "-2147483648", -2147483647 - 1 },
        // Whole numbers written as reals.
        Row { "7.0", 7 }, Row { "1e1", 10 }, Row { "-0.0", 0 }, Row { "2.147483647e9", 2147483647 }));

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredNumberTest,
    testing::Values(Row { "2147483648", std::nullopt }, Row { "-2147483649", std::nullopt },
        // 2^32 + 2: kept to its low 32 bits it would read as 2.
        Row { "4294967298", std::nullopt }, Row { "99999999999999999999999", std::nullopt },
        Row { "1e20", std::nullopt }, Row { "-1e20", std::nullopt }, Row { "1e400", std::nullopt },
        Row { "2147483648.0", std::nullopt }, Row { "-2147483649.0", std::nullopt },
        Row { "inf", std::nullopt }, Row { "-infinity", std::nullopt }, Row { "nan", std::nullopt }));

// A fractional part is refused, not truncated: "2.5" must give nullopt, not 2.
INSTANTIATE_TEST_SUITE_P(NotWhole, StoredNumberTest,
    testing::Values(Row { "2.5", std::nullopt }, Row { "0.1", std::nullopt }, Row { "-1.5", std::nullopt },
        Row { "2147483646.5", std::nullopt }, Row { "1e-3", std::nullopt }));

// Trailing letters, inner blanks, hex, doubled signs, a comma as decimal mark and words are all
// refused.
INSTANTIATE_TEST_SUITE_P(NotNumbers, StoredNumberTest,
    testing::Values(Row { "", std::nullopt }, Row { "  ", std::nullopt }, Row { "abc", std::nullopt },
        Row { "12abc", std::nullopt }, Row { "1 2", std::nullopt }, Row { "0x10", std::nullopt },
        Row { "+-5", std::nullopt }, Row { "++5", std::nullopt }, Row { "+", std::nullopt },
        Row { "1,5", std::nullopt }, Row { "false", std::nullopt }));

} // namespace
