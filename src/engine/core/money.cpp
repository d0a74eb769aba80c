/*
 * Converts amounts between decimal text and whole millionths with integer arithmetic alone. The
 * serializer passes through the same `Parse` and `ToString`, and turns a failed parse into a
 * `JsonError`.
 */
#include "engine/core/money.h"

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr size_t places = 6;

} // namespace

std::optional<Money> Money::Parse(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, '.');
    std::string fraction(sides.size() == 2 ? sides[1] : "");
    if (sides.size() > 2 || !ParseNumber<std::int64_t>(sides[0]) || fraction.size() > places)
        return std::nullopt;

    fraction.resize(places, '0');
    // Joining the texts lets the sign cover the fraction: "-0.5" becomes "-0500000", or -500000
    // micros.
    const auto micros = ParseNumber<std::int64_t>(std::string(sides[0]) + fraction);
    return micros ? std::optional(Money{*micros}) : std::nullopt;
}

std::string Money::ToString(int minDecimals, int maxDecimals) const {
    std::uint64_t step = 1;
    for (int place = places; place > std::max(maxDecimals, 0); --place) step *= 10;
    const auto bits = static_cast<std::uint64_t>(micros);
    // Adding half a step rounds halves away from zero: 4.995 at two places is 4995000 + 5000, cut
    // to 5000000. Unsigned arithmetic gives even the lowest int64 a magnitude.
    const std::uint64_t amount = ((micros < 0 ? 0 - bits : bits) + step / 2) / step * step;

    std::string fraction = fmt::format("{:06}", amount % microsPerUnit);
    while (!fraction.empty() && std::ssize(fraction) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // An amount that rounds to zero loses its sign.
    return fmt::format("{}{}{}{}", micros < 0 && amount > 0 ? "-" : "", amount / microsPerUnit,
                       fraction.empty() ? "" : ".", fraction);
}

void Serializer<Money>::Read(const Json& json, Money& value, const Reader&) {
    const std::optional<Money> amount =
        Money::Parse(json.IsString() ? json.AsString() : json.Dump());
    if (!amount) throw JsonError("expected an amount such as 4.99");
    value = *amount;
}

Json Serializer<Money>::Write(const Money& value) {
    return value.ToString();
}

} // namespace Engine
