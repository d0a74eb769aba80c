#include <numeric>

#include "engine/core/files.h"
#include "engine/ui/text/text.h"
#include "game/economy/egg_service.h"
#include "game/offers/pet_chances.h"
#include "play/ui_test.h"
#include "support/project_folder.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
/// A line of a list: the pet and its percentage, as they read.
using Line = std::pair<std::string, std::string>;

class OfferChancesTest : public UiTest {
protected:
    /// Each list of chances in view, line by line.
    static std::vector<std::vector<Line>> ShownChances() {
        std::vector<std::vector<Line>> lists;
        for (const Ref<PetChances>& list : FindObjectsOfType<PetChances>()) {
            std::vector<Line>& lines = lists.emplace_back();
            for (Transform* row : list->GetTransform().Children()) {
                if (!row->GetGameObject().IsActiveSelf() || !row->GetComponent<ChanceRow>())
                    continue;
                const auto texts = row->GetGameObject().GetComponentsInChildren<Text>();
                lines.emplace_back(texts.at(0)->GetText(), texts.at(1)->GetText());
            }
        }
        return lists;
    }

    static std::vector<Line> ShownChancesOfOne() {
        const auto lists = ShownChances();
        EXPECT_EQ(lists.size(), 1u);
        return lists.empty() ? std::vector<Line>{} : lists.front();
    }

    static double ParsePercent(std::string text) {
        EXPECT_TRUE(text.ends_with('%')) << text;
        text.pop_back();
        return std::stod(text);
    }

    /// The egg ids whose counts grew, and by how much.
    static std::map<std::string, int> EggsGained(const std::map<std::string, int>& before) {
        std::map<std::string, int> gained;
        for (const auto& [id, count] : Progress().InventoryData->Inventory) {
            const auto old = before.find(id);
            const int delta = count - (old == before.end() ? 0 : old->second);
            if (delta > 0 && id.starts_with("Egg")) gained[id] = delta;
        }
        return gained;
    }

    static std::map<std::string, int> Held() {
        std::map<std::string, int> held;
        for (const auto& [id, count] : Progress().InventoryData->Inventory) held[id] = count;
        return held;
    }
};

// Each offer lists, for each egg that it sells, the pets that the egg hatches into with the chance
// of each. The lists are held against the eggs that a purchase really brings and the weights that
// their hatching draws with: the names in the order of the data, each figure within a point of the
// weight over the total, and the figures of a list adding up to 100 as they are written.
TEST_F(OfferChancesTest, EachOfferShowsTheChancesOfThePetsInTheEggsThatItSells) {
    for (const char* button : {"RightButtons/RemoveAds", "RightButtons/EggPack"}) {
        SCOPED_TRACE(button);
        Push(button);
        const std::vector<std::vector<Line>> lists = ShownChances();

        const std::map<std::string, int> before = Held();
        Push("Content/Buy");
        ASSERT_TRUE(IsInView("StoreDialog"));
        Push("Buy");
        WaitForHud();
        const std::map<std::string, int> gained = EggsGained(before);
        ASSERT_FALSE(gained.empty());
        ASSERT_EQ(lists.size(), gained.size());

        std::vector<bool> matched(lists.size());
        for (const auto& [eggId, count] : gained) {
            SCOPED_TRACE(eggId);
            const std::vector<PetChange>& weights =
                Get<IInventoryService>().GetItemConfig(eggId)->EggProperties.PetChange;
            ASSERT_FALSE(weights.empty());
            std::vector<std::string> kinds;
            for (const PetChange& pet : weights) kinds.push_back(EnumName(pet.PetType));

            const auto list = std::ranges::find_if(lists, [&](const std::vector<Line>& lines) {
                return std::ranges::equal(lines, kinds, {}, &Line::first);
            });
            ASSERT_NE(list, lists.end()) << "no list names " << testing::PrintToString(kinds);
            matched[list - lists.begin()] = true;

            const double total =
                std::accumulate(weights.begin(), weights.end(), 0.0,
                                [](double sum, const PetChange& pet) { return sum + pet.Change; });
            double shown = 0;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                const double percent = ParsePercent((*list)[i].second);
                EXPECT_NEAR(percent, 100 * weights[i].Change / total, 1) << kinds[i];
                shown += percent;
            }
            EXPECT_DOUBLE_EQ(shown, 100);
        }
        EXPECT_THAT(matched, testing::Each(true));
    }
}

// The lists follow the data each time that an offer opens, and by the rule of the hatching itself:
// a pet that cannot hatch is left out, a kind listed twice is one line, and when nothing weighs the
// last kind is certain, as it is in the hatching. Rounding keeps the total at 100: whole points go
// to the largest remainders, the first of equal ones first, and a possible pet never reads 0%.
TEST_F(OfferChancesTest, TheListsFollowTheWeightsAndTheRuleOfTheHatching) {
    using enum PetType;
    struct Case {
        std::vector<PetChange> weights;
        std::vector<Line> shown;
    };
    const Case cases[] = {
        {{{Giraffe, 1}, {Hippopotamus, 1}, {Panda, 1}},
         {{"Giraffe", "34%"}, {"Hippopotamus", "33%"}, {"Panda", "33%"}}},
        {{{Giraffe, 1}, {Hippopotamus, 2}, {Panda, 2}},
         {{"Giraffe", "20%"}, {"Hippopotamus", "40%"}, {"Panda", "40%"}}},
        {{{Panda, 2}, {Hippopotamus, 0}, {Giraffe, 1}}, {{"Panda", "67%"}, {"Giraffe", "33%"}}},
        {{{Lion, 1}, {Tiger, 2}, {Lion, 1}}, {{"Lion", "50%"}, {"Tiger", "50%"}}},
        {{{Giraffe, 996}, {Hippopotamus, 3}, {Panda, 1}},
         {{"Giraffe", "99.6%"}, {"Hippopotamus", "0.3%"}, {"Panda", "0.1%"}}},
        {{{Giraffe, 0}, {Panda, 0}}, {{"Panda", "100%"}}},
        {{{Giraffe, 5}, {Panda, -1}}, {{"Giraffe", "100%"}}},
        {{}, {{"Capybara", "100%"}}},
    };
    auto& egg = Get<IInventoryService>().GetItemConfig("EggEpicGold")->EggProperties;
    for (const auto& [weights, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(shown));
        egg.PetChange = weights;
        Push("RightButtons/RemoveAds");
        EXPECT_THAT(ShownChancesOfOne(), ElementsAreArray(shown));
        Push("Panel/Close");

        if (shown.size() == 1) {
            const std::string pet =
                GetPetId(ParseEnum<PetType>(shown[0].first).value(), Rare::Gold);
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ(Get<IEggService>().GetRandomPet("EggEpicGold"), pet);
        }
    }
}

TEST_F(OfferChancesTest, AnEggThatIsNotInTheDatabaseShowsNoChancesAndSaysSo) {
    ExpectError("[PetChances] The egg 'EggEpicSilver' is not in the database");
    const std::string file = "Prefabs/Windows/Overlay_RemoveAdsOffer.json";
    std::string text = ReadFile(ProjectFolder() / "assets" / file);
    WriteAsset(file, text.replace(text.find("\"EggEpicGold\""), 13, "\"EggEpicSilver\""));
    Restart();
    WaitForHud();

    Push("RightButtons/RemoveAds");
    EXPECT_THAT(ShownChances(), ElementsAre(testing::IsEmpty()));
    EXPECT_TRUE(CanPress("Content/Buy"));
}

} // namespace
} // namespace Game::Scripts
