/*
 * Takes a line apart from the left by keeping one view of what is still unread: Word cuts off the
 * first word, and Count and Pixels convert what Word returns. No text is copied at construction,
 * so the characters behind the line must outlive the object.
 */
#include "drive/arguments.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace Drive {

using namespace Engine;

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string_view Arguments::Word(std::string_view what) {
    // Rest empties _rest, and the part after the word is put back trimmed: "touch 1 down" gives
    // "touch" and leaves "1 down". Without a blank, the word is all there is.
    const std::string_view all = Rest(what);
    const std::string_view word = all.substr(0, all.find_first_of(" \t"));
    _rest = Trim(all.substr(word.size()));
    return word;
}

int Arguments::Count(std::string_view what) {
    const std::string_view word = Word(what);
    const std::optional<int> count = ParseNumber<int>(word);
    if (!count || *count < 0) Refuse(word, what);
    return *count;
}

float Arguments::Pixels(std::string_view what) {
    constexpr float Farthest = 1e6;
    const std::string_view word = Word(what);
    const std::optional<float> pixels = ParseNumber<float>(word);
    // NaN needs its own test, because every greater-than comparison with it is false.
    if (!pixels || std::isnan(*pixels) || std::abs(*pixels) > Farthest) Refuse(word, what);
    return *pixels;
}

std::string_view Arguments::Rest(std::string_view what) {
    if (IsEmpty()) throw std::invalid_argument(fmt::format("expected {}", what));
    return std::exchange(_rest, {});
}

void Arguments::End() const {
    if (!IsEmpty()) Refuse(_rest, "the end of the line");
}

void Arguments::Refuse(std::string_view word, std::string_view what) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", what, word));
}

} // namespace Drive
