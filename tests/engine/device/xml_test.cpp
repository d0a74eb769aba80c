/*
 * Checks that XML fills records through the same field lists that JSON uses. Read names the
 * expected root and the element that makes up a list entry; a different root gives no record,
 * while malformed text throws. Comparing the result as JSON checks all fields at once.
 */
#include "engine/device/xml.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Line {
    std::string key;
    std::string text;
    RECORD_FIELDS(key, text);
};

struct Table {
    std::string title;
    std::vector<Line> data;
    RECORD_FIELDS(title, data);
};

std::optional<Table> Read(std::string_view text) {
    return FromXml<Table>(text, {.root = "Table", .entry = "Line"});
}

TEST(XmlTest, AttributesAndElementsFillTheirFields) {
    // A byte order mark, a comment, unknown attributes and unknown elements are passed over,
    // including the Note among the entries. A field may come from an attribute or an element, and
    // the entry without a text keeps its empty string.
    const std::optional<Table> table = Read(
        "\xEF\xBB\xBF"
        R"(<?xml version="1.0"?>
        <Table xmlns:x="y"><!-- a remark --><title>Pets &amp; eggs</title><other a="1"/>
          <data><Line key="a" text="Яйцо&#10;&lt;b&gt;"/><Note/><Line key="b"/></data>
        </Table>)");

    ASSERT_TRUE(table);
    EXPECT_EQ(ToJson(*table).Dump(), R"({"title":"Pets & eggs","data":[)"
                                     R"({"key":"a","text":"Яйцо\n<b>"},{"key":"b","text":""}]})");
}

TEST(XmlTest, AnEmptyDocumentIsAnEmptyRecordAndAnotherRootIsNone) {
    EXPECT_TRUE(Read("<Table/>").value().data.empty());
    EXPECT_TRUE(Read("<Table><data/></Table>").value().data.empty());
    EXPECT_FALSE(Read("<Chair/>"));
}

TEST(XmlTest, MalformedOrAbsurdlyDeepTextThrows) {
    std::string deep = "<Table>";
    // The tags balance, so it is the depth alone that must be refused; recursing 100,000 levels
    // could overflow the stack.
    for (int level = 0; level < 100'000; ++level) deep += "<a>";
    for (int level = 0; level < 100'000; ++level) deep += "</a>";
    deep += "</Table>";

    for (const char* text : {"", "words", "<Table><data></Table>", "<Table a=1/>", deep.c_str()}) {
        EXPECT_THROW(Read(text), XmlError);
    }
}

} // namespace
} // namespace Engine
