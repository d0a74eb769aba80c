/*
 * Round-trips records through JSON to pin down how the three readers treat missing, null and
 * unknown fields. Stall nests Basket in a list and an optional, so a read passes through each
 * container kind and an error has to carry its full path. The remaining tests cover text and
 * numbers that JSON cannot hold as they are, and the names of enum values.
 */
#include "engine/core/fields.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_ENUM(Fruit, Apple = -1, Pear, Plum = 4);

// A null result keeps the declared name; only Plum is respelt, and error messages then show the
// new spelling.
const char* EnumSpelling(Fruit fruit) {
    return fruit == Fruit::Plum ? "Слива" : nullptr;
}

struct Basket {
    Fruit kind = Fruit::Pear;
    float weight = 15;
    RECORD_FIELDS(kind, weight);
};

struct Stall {
    std::string name = "Stall";
    std::vector<int> levels{1};
    OrderedMap<int> stock;
    std::vector<Basket> baskets;
    std::optional<Basket> spare;
    RECORD_FIELDS(name, levels, stock, baskets, spare);
};

// Fields absent from the text come out with Stall's own initialisers, which is how the expected
// strings reveal what the reader left alone.
std::string Reread(std::string_view text, const Reader& reader = Readers::Default) {
    return ToJson(FromJson<Stall>(Json::Parse(text), reader)).Dump();
}

TEST(Fields, DefaultReadingFillsInPlaceAndForgivesUnknownAndNull) {
    // Lists are added to, not replaced: the initial [1] followed by [1,3] gives [1,1,3]. Null
    // entries are dropped from the map and the list alike, and "apple" matches Apple whatever its
    // case.
    EXPECT_EQ(Reread(R"({"old":1,"levels":[1,3],"stock":{"b":1,"x":null,"a":2},
                         "baskets":[null,{"kind":"apple","weight":0.1}]})"),
              R"({"name":"Stall","levels":[1,1,3],"stock":{"b":1,"a":2},)"
              R"("baskets":[{"kind":-1,"weight":0.1}],"spare":null})");
    // This reader empties a list given as null, while an empty object still creates the spare
    // basket with its initial values.
    EXPECT_EQ(
        Reread(R"({"name":"Сад\n\u0001","levels":null,"spare":{}})", Readers::Plain),
        R"({"name":"Сад\n\u0001","levels":[],"stock":{},"baskets":[],"spare":{"kind":0,"weight":15.0}})");
}

TEST(Fields, AnErrorNamesItsField) {
    // Holds the other fields and ends in a comma, because the strict reader also rejects a record
    // with a field left out.
    const std::string whole = R"({"name":"","levels":[],"stock":{},"spare":{"kind":0,"weight":1},)";
    const std::pair<std::string, std::string> cases[] = {
        {whole + R"("baskets":[],"extra":1})", "extra: there is no such field"},
        {whole + R"("baskets":[{"kind":0}]})", "baskets[0].weight: is missing"},
        {whole + R"("baskets":null})", "baskets: must not be null"},
        {R"({"levels":[1,"two"]})", "levels[1]: expected a whole number, found a text"},
        {R"({"stock":{"a":3000000000}})", "stock.a: 3000000000 is out of range"},
        {R"({"spare":{"weight":1e300}})", "spare.weight: is too large"},
        {R"({"spare":{"kind":"Fig"}})", R"(spare.kind: "Fig" is not one of Apple, Pear, Слива)"},
        {"[]", "expected an object, found a list"},
        {R"({"name":)", "line 1, column 9"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Reread(each.first, Readers::Strict); },
                    ThrowsMessage<JsonError>(HasSubstr(each.second)));
    }
}

TEST(Json, WhatIsWrittenCanAlwaysBeReadBack) {
    // A cut-off sequence becomes one replacement character and an encoded surrogate three, one per
    // byte; NAN has no JSON form and turns into null.
    const Json hostile = Json::Array{"cut \xd0", "\xed\xa0\x80", "🥚", NAN, INT64_MIN, 1e21};
    EXPECT_EQ(Json::Parse(hostile.Dump()).Dump(),
              R"(["cut �","���","🥚",null,-9223372036854775808,1e+21])");
}

TEST(Enums, ListTheirNamesOnce) {
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::Pear, Fruit::Plum, Fruit{7}), "Pear Слива 7");
    EXPECT_EQ(ParseEnum<Fruit>("apple", true), Fruit::Apple);
    EXPECT_EQ(ParseEnum<Fruit>("apple"), std::nullopt);
    EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
}

} // namespace
} // namespace Engine
