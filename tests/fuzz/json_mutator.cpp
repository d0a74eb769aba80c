/*
 * Makes a changed JSON text from a given one, with all choices drawn from the caller's random
 * stream, so the same seed gives the same result. Each change first lists the values of the
 * document, picks one as the victim, and then copies the document with only that value replaced.
 * Strings that hold JSON objects are parsed and changed in the same way from within.
 */
#include "fuzz/json_mutator.h"

#include "engine/core/json.h"

namespace Fuzz {
namespace {

using namespace Engine;

constexpr std::string_view awkwardNumbers = R"([0, 1, -1, 2, 3, 7, 12, 100, 65536, 0.5, 1e-40, 1e9,
    -1e9, 3e38, -3e38, 1e308, 2147483647, -2147483648, 4294967296, 9223372036854775807,
    -9223372036854775808])";
constexpr std::string_view awkwardOthers = R"([null, true, false, "", "@", "-1", [], {}, [null]])";

// Good for one change: the list and the victim point into the document given to Mutate, which must
// stay alive and unmoved until the copy is done.
class Mutator {
public:
    explicit Mutator(RandomStream& random) : _random(random) {}

    Json Mutate(const Json& document) {
        Collect(document);
        _victim = Pick(_values);
        return Copy(document);
    }

private:
    // The count must not be 0. The list of values holds at least the document itself, and
    // DropOrRepeatOne leaves early when empty.
    size_t Below(size_t count) { return _random.Bits() % count; }
    template <class List>
    typename List::value_type Pick(const List& list) {
        return list[Below(list.size())];
    }

    /// Lists every value, and JSON in a string as often as its size deserves.
    void Collect(const Json& value) {
        // A string of 160 characters is listed 1 + 10 = 11 times, so a long nested document is
        // picked more often than a short name.
        _values.insert(_values.end(), value.IsString() ? 1 + value.AsString().size() / 16 : 1,
                       &value);
        if (value.IsArray()) {
            for (const Json& element : value.AsArray()) Collect(element);
        } else if (value.IsObject()) {
            for (const Json::Member& member : value.AsObject()) Collect(member.second);
        }
    }

    Json Copy(const Json& value) {
        // Compared by address, so equal values elsewhere in the document stay as they are.
        if (&value == _victim) return Change(value);
        if (value.IsArray()) {
            Json::Array elements;
            for (const Json& element : value.AsArray()) elements.push_back(Copy(element));
            return elements;
        }
        if (!value.IsObject()) return value;
        Json::Members members;
        for (const auto& [name, member] : value.AsObject())
            members.emplace_back(name, Copy(member));
        return members;
    }

    Json Change(const Json& value) {
        if (value.IsString() && value.AsString().starts_with('{')) {
            // A string that only looks like JSON gives none and is treated below like other
            // strings.
            if (auto inner = MutateJson(value.AsString(), _random)) return std::move(*inner);
        }
        // One time in eight the value changes its kind, whatever it was.
        if (Below(8) == 0) return Pick(Json::Parse(awkwardOthers).AsArray());
        if (value.IsBool()) return !value.AsBool();
        if (value.IsNumber()) return Pick(Json::Parse(awkwardNumbers).AsArray());
        if (value.IsArray()) return DropOrRepeatOne(value.AsArray());
        if (value.IsObject()) return DropOrRepeatOne(value.AsObject());
        // Strings and nulls become a copy of some listed value, which can be one that encloses
        // them, so the document may grow.
        return *Pick(_values);
    }

    template <class List>
    List DropOrRepeatOne(List list) {
        if (list.empty()) return list;
        if (Below(2) == 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(Below(list.size())));
        } else {
            // Pick returns a copy, so the list may move its elements as it grows. In an object
            // this repeats a name.
            list.push_back(Pick(list));
        }
        return list;
    }

    RandomStream& _random;
    std::vector<const Json*> _values;
    const Json* _victim = nullptr;
};

} // namespace

std::optional<std::string> MutateJson(std::string_view text, RandomStream& random) {
    try {
        Json document = Json::Parse(text);
        // Each round takes a new Mutator, since the assignment replaces the document that the old
        // one's pointers lead into.
        for (int changes = random.Range(1, 4); changes > 0; --changes)
            document = Mutator(random).Mutate(document);
        return document.Dump();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace Fuzz
