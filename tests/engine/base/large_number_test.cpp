/*
 * Checks a number kept as a mantissa and a 64-bit power of ten, which reaches far beyond the range
 * of a double. The tests cover exact whole amounts, arithmetic between very different sizes,
 * ordering and parsing. Values are also rebuilt from their two parts, which must carry the whole
 * number on their own.
 */
#include "engine/base/large_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

LargeNumber Restored(const LargeNumber& number) {
    return {number.Mantissa(), number.Exponent()};
}

TEST(LargeNumberTest, WholeAmountsStayExactThroughSumsAndStorage) {
    RandomStream random(1);
    for (int i = 0; i < 2000; ++i) {
        // The largest amounts are about 1e14, below 2^53, so each is exact as a double and can be
        // compared without a tolerance.
        const double whole = random.Range(0, 10'000'000) * std::pow(10.0, i % 8) + random.Range(1, 1000);
        // Taking 1 away and adding it back has to land on the whole number again, although the
        // mantissa is a decimal fraction that binary mostly cannot hold exactly.
        const LargeNumber balance = Restored(LargeNumber(whole - 1) + 1);
        ASSERT_EQ(balance.ToDouble(), whole);
        ASSERT_EQ(balance - whole, 0);
        ASSERT_LT(balance, whole + 1);

        // Dividing by 7 gives endless digits, and the powers run from -1000 to 999. Rebuilding a
        // second time must change nothing, or a value would drift with each save and load.
        const LargeNumber stored = Restored(LargeNumber(whole) / 7 * LargeNumber(1, i - 1000));
        ASSERT_EQ(Restored(stored), stored);
    }
}

TEST(LargeNumberTest, CalculatesAcrossEverySize) {
    const LargeNumber huge(2, 5000);
    // Ties round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A product beyond the
    // highest exponent stays at 1e9223372036854775807, and the ceiling of 1 / huge is 1 although a
    // double would hold that quotient as 0.
    const std::pair<LargeNumber, std::string> cases[] = {
        {LargeNumber(115, -2) * 100, "115"},
        {LargeNumber(9, 99) + LargeNumber(9, 99), "1.8e100"},
        {LargeNumber(1.5, 100) - LargeNumber(9, 99), "6e99"},
        {huge + LargeNumber(5, 4999), "2.5e5000"},
        {1 - huge, "-2e5000"},
        {huge - huge, "0"},
        {huge * huge, "4e10000"},
        {huge / LargeNumber(8, 4998), "25"},
        {0 + 1 / huge, "5e-5001"},
        {huge * 0, "0"},
        {LargeNumber(5, Highest) * huge, "1e9223372036854775807"},
        {LargeNumber(2.5).Round(), "2"},
        {LargeNumber(3.5).Round(), "4"},
        {LargeNumber(-1.5).Floor(), "-2"},
        {LargeNumber(-0.5).Ceiling(), "0"},
        {(1 / huge).Ceiling(), "1"},
        {huge.Floor(), "2e5000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    EXPECT_FALSE((huge / 0).IsFinite());
    EXPECT_FALSE((huge + LargeNumber(std::nan(""), 3)).IsFinite());
}

TEST(LargeNumberTest, OrdersBySignThenSize) {
    // The list rises strictly, so comparing two indices gives the expected order of their values.
    // Among negative numbers the larger exponent comes first, as -9e200 is below -5.
    const LargeNumber rising[] = {{-1, Highest}, {-9, 200}, -5,   {-1, -200}, 0,        {9, -Highest},
                                  {1, -200},     5,         9e99, {1, 100},   {2, 100}, {1, Highest}};
    for (size_t a = 0; a < std::size(rising); ++a) {
        for (size_t b = 0; b < std::size(rising); ++b)
            EXPECT_TRUE((rising[a] <=> rising[b]) == (a <=> b)) << a << " " << b;
    }
}

TEST(LargeNumberTest, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(LargeNumber::Parse("1.15E+2"), LargeNumber(115));
    EXPECT_EQ(LargeNumber::Parse("-25e3000"), LargeNumber(-2.5, 3001));
    // The last text is well formed, but its exponent does not fit into 64 bits.
    for (const char* text : {"", "e5", "1e", "1e2.5", "12 coins", "inf", "nan", "1e99999999999999999999"}) {
        EXPECT_FALSE(LargeNumber::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
