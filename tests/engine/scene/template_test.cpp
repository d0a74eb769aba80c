/*
 * Builds objects from JSON templates and checks what comes out, or which error is logged. Tests
 * write files, load them as Template or Paint assets, and instantiate templates into live objects.
 * The small asset and component classes provide fields for plain values, for references between
 * objects, and for assets given by path or written in place. Broken input must end in a message
 * that points to its place, not in a half-built object.
 */
#include "engine/scene/template.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/register_component.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Refers to its own type, so a file can name another paint, or itself, as undercoat.
class Paint : public Asset {
public:
    CLASS_FIELDS(Paint, Asset, color, undercoat);

    Color color;
    Ref<Paint> undercoat;
};

// Stands in a Paint field when the JSON names this class, which tests that a field accepts derived
// assets.
class Gloss : public Paint {
public:
    CLASS_FIELDS(Gloss, Paint, shine);

    float shine = 0;
};

// Covers the kinds of field a template can fill: number, text, object, component and asset.
class Lamp : public Component {
public:
    CLASS_FIELDS(Lamp, Component, watts, label, bulb, twin, paint);

    int watts = 0;
    std::string label;
    Ref<GameObject> bulb;
    Ref<Lamp> twin;
    Ref<Paint> paint;
};

class TemplateTest : public EngineTest {
protected:
    void Register() override {
        RegisterComponent<Lamp>();
        RegisterAsset<Gloss>();
    }

    // Writes the file before loading it, and returns null when the template is refused, so callers
    // can test the result directly.
    Ref<GameObject> Make(const std::string& name, std::string_view json) {
        WriteAsset(name + ".json", json);
        const Ref<Template> source = Resources::Load<Template>(name);
        return source ? Instantiate(*source) : nullptr;
    }
};

TEST_F(TemplateTest, EachIncludedCopyHasItsOwnPartsAndOverrides) {
    // Red names itself as its undercoat, so loading it must cope with a cycle and lead back to the
    // same asset.
    WriteAsset("Red.json", R"({"color": "#ff0000", "undercoat": "Red"})");
    WriteAsset(
        "Lamp.json",
        R"({"components": {"Lamp": {"watts": 40, "label": "lamp", "bulb": "@Bulb", "paint": "Red"}},
                                "children": [{"name": "Bulb", "position": [0, 1, 0]}]})");
    // Three copies of one template. The first points to its sibling, the second changes its own
    // values and a child inside the template, and the third removes the component with null, so
    // two lamps remain.
    const Ref<GameObject> room = Make("Room", R"({"children": [
        {"template": "Lamp", "components": {"Lamp": {"twin": "@Other"}}},
        {"template": "Lamp", "name": "Other", "position": [3, 0, 0],
         "components": {"Lamp": {"watts": 60, "paint": {"class": "Gloss", "shine": 2}}},
         "overrides": {"Bulb": {"active": false}}},
        {"template": "Lamp", "components": {"Lamp": null}}]})");

    const auto lamps = room->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->twin, lamps[1]);
    // Each copy resolved "@Bulb" to its own child, so switching off the second bulb leaves this
    // one on.
    EXPECT_TRUE(lamps[0]->bulb->IsActiveInHierarchy());
    EXPECT_EQ(lamps[0]->paint->undercoat, Resources::Load<Paint>("Red"));
    EXPECT_EQ(lamps[0]->paint->color, (Color{1, 0, 0, 1}));

    // The label comes from the template, while 60 replaces its 40 watts.
    EXPECT_EQ(fmt::format("{} {}", lamps[1]->label, lamps[1]->watts), "lamp 60");
    EXPECT_FALSE(lamps[1]->bulb->IsActiveSelf());
    // The copy's (3, 0, 0) plus the bulb's (0, 1, 0).
    EXPECT_EQ(lamps[1]->bulb->GetTransform().Position(), Vector3(3, 1, 0));
    EXPECT_EQ(lamps[1]->paint.As<Gloss>()->shine, 2);
}

TEST_F(TemplateTest, AMistakeIsReportedWithItsFileAndField) {
    // The index of each case becomes its file name: case 5 is written as Bad5.json, which is how
    // it can include itself. Inserting a case before others shifts the names that Bad3, Bad5 and
    // Bad9 rely on.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Lamp": {"wats": 1}}})",
         "Bad0.json: Bad0.Lamp.wats: there is no such field"},
        {R"({"components": {"Lamp": {"bulb": "@Gone"}}})",
         R"(Lamp.bulb: no object matches "@Gone")"},
        {R"({"components": {"Lamp": {"paint": {"class": "Lamp"}}}})",
         R"(paint.class: "Lamp" is no Paint)"},
        {R"({"children": [{"name": "A", "components": {"Lump": {}}}]})",
         "Bad3.json: A.components.Lump"},
        {R"({"children": [{"position": [1, 2]}]})", "children[0].position: expected a list of 3"},
        {R"({"children": [{"template": "Bad5"}]})", R"("Bad5" includes itself)"},
        {R"({"template": "../assets/Layers"})", "is missing or broken"},
        {R"({"overrides": {"Gone": {}}})", "overrides.Gone: there is no such object"},
        {R"({"layer": "Sky"})", R"(Layers.json has no layer "Sky")"},
        {R"({"name": )", "Bad9.json: parse error"},
    };
    for (const auto& each : cases) {
        Make(fmt::format("Bad{}", &each - cases), each.first);
        ExpectError(each.second);
    }

    // A missing asset is milder than the mistakes above: the object is still built, and the log
    // mentions the paint just once.
    EXPECT_TRUE(Make("Bare", R"({"components": {"Lamp": {"paint": "Blue"}}})"));
    EXPECT_EQ(Logged(R"(Bare.json: the Paint "Blue" is missing)"), 1);
}

TEST_F(TemplateTest, IncludesCannotMultiplyWithoutEnd) {
    WriteAsset("Level0.json", "{}");
    // Each level includes the one below twice, so level n stands for 2^(n+1) - 1 objects: 7 at
    // level 2, over two million million at level 40. The load must give up long before building
    // them.
    for (int i = 1; i <= 40; ++i) {
        WriteAsset(
            fmt::format("Level{}.json", i),
            fmt::format(
                R"({{"children": [{{"template": "Level{0}"}}, {{"template": "Level{0}"}}]}})",
                i - 1));
    }
    EXPECT_FALSE(Resources::Load<Template>("Level40"));
    ExpectError("too many objects");
    // Levels that include a refused one may log this as well.
    AllowError("is missing or broken");
}

TEST_F(TemplateTest, AssetsLoadByFolderAndLater) {
    WriteAsset("Paints/B.json", "{}");
    WriteAsset("Paints/More/A.json", "{}");
    WriteAsset("Paints/Notes.txt", "");
    const auto paints = Resources::LoadAll<Paint>("Paints");
    ASSERT_EQ(paints.size(), 2u);
    // Subfolders are searched and the text file is passed over. B comes before More/A, so the
    // order is not that of the bare file names.
    EXPECT_EQ(paints[1]->Path(), "Paints/More/A");

    const auto later = Resources::LoadAsync<Paint>("Paints/B");
    // Even an asset that is already loaded is not handed over before the next step, and then it is
    // the same object.
    EXPECT_FALSE(later.IsDone());
    Step();
    EXPECT_EQ(later.Result(), paints[0]);
}

} // namespace
} // namespace Engine
