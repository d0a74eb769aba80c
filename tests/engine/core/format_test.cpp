/*
 * Checks the text forms of numbers, spans, dates and money against fixed expectations. Money is
 * held as whole millionths, so 4.99 is exactly 4'990'000 and no binary rounding creeps in.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/core/money.h"

namespace Engine {
namespace {

TEST(Format, WritesNumbersAndTimes) {
    // A value that rounds to zero loses its minus sign, and 2.5 rounds up to 3, not to the even 2.
    // The span of -90061.5 seconds is one day, one hour, one minute and 1.5 seconds.
    const std::pair<std::string, std::string> cases[] = {
        {Format::Trimmed(1.5, 2), "1.5"},
        {Format::Trimmed(100, 2), "100"},
        {Format::Trimmed(100, 0), "100"},
        {Format::Trimmed(-0.001, 2), "0"},
        {Format::Fixed(2.5, 0), "3"},
        {Format::Fixed(2, 1), "2.0"},
        {Format::Padded(-7, 2), "-07"},
        {Format::Percent(0.125, 1), "12.5%"},
        {Format::Span(FromSeconds(-90061.5)), "-1.01:01:01.5000000"},
        {Format::Span(FromSeconds(59)), "00:00:59"},
        {Format::DateTime(Clock::unixEpochTicks + FromSeconds(1710003900).count()),
         "2024-03-09 17:05:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Money, IsExact) {
    EXPECT_EQ(Money::Parse("4.99"), Money{4'990'000});
    EXPECT_EQ(Money::Parse("-0.5"), Money{-500'000});
    // Seven decimals are finer than a millionth, and the last number overflows 64 bits once scaled
    // by a million.
    for (const char* bad : {"", ".5", "1.2.3", "1e3", "1.-5", "0.1234567", "99999999999999999"}) {
        EXPECT_EQ(Money::Parse(bad), std::nullopt) << bad;
    }
    // The arguments are the least and the most decimals: 4.995 rounds to 5.00 at two places, then
    // loses the zeros it need not show.
    EXPECT_EQ(Money{4'995'000}.ToString(0, 2), "5");
    EXPECT_EQ(Money{-500'000}.ToString(2, 2), "-0.50");
    EXPECT_EQ(FromJson<Money>(Json::Parse("0.99")).ToString(), "0.99");
}

} // namespace
} // namespace Engine
