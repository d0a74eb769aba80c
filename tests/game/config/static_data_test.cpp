/*
 * Checks the authored game data and the lookups built on it. One test walks from conveyor levels
 * through egg grades and rarities to pets, and compares the ids it gathers with the item database.
 * The others write small assets to see how icon lookup and prefab loading treat duplicate, absent
 * and unsuitable entries.
 */
#include "game/economy/egg_service.h"
#include "game/services_test.h"
#include "game/toolbox/icon_provide.h"

namespace Game::Scripts {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using StaticDataTest = ServicesTest;

TEST_F(StaticDataTest, EveryIdThatTheRollsCanProduceHasItsItem) {
    const Ref<DataProvider> data = Get<IStaticDataService>().Data();
    // Coins and the hammer are put in by hand because no roll produces them. A set is used since
    // several levels can offer the same egg.
    std::set<std::string> ids{coinId, hammerId};
    for (const Ref<ConveyorConfig>& level : data->ConveyorDatabase->ConveyorConfigs) {
        for (const EggConfig& grade : level->EggConfigs) {
            for (const EggRare& rarity : grade.EggRare) {
                const Ref<ItemConfig> egg = Item(GetEggId(grade.Type, rarity.Rare));
                ASSERT_TRUE(egg) << GetEggId(grade.Type, rarity.Rare);
                // The id built from the item's own properties must lead back to it, which catches
                // an entry whose id and traits disagree.
                EXPECT_EQ(GetEggId(egg->EggProperties.Type, egg->EggProperties.Rare), egg->Id);
                EXPECT_GT(egg->EggProperties.Price, 0) << egg->Id;
                ids.insert(egg->Id);
                for (const PetChange& chance : egg->EggProperties.PetChange) {
                    const Ref<ItemConfig> pet = Item(GetPetId(chance.PetType, rarity.Rare));
                    ASSERT_TRUE(pet) << GetPetId(chance.PetType, rarity.Rare);
                    const PetProperties& traits = pet->PetProperties;
                    EXPECT_EQ(GetPetId(traits.PetType, traits.Rare), pet->Id);
                    EXPECT_EQ(traits.Type, grade.Type) << pet->Id;
                    EXPECT_GT(traits.CoinPerSecond, 0) << pet->Id;
                    ids.insert(pet->Id);
                }
            }
        }
    }
    // Equal sizes mean that no database item is out of reach: 2 fixed items, 18 eggs and 48 pets
    // make 68.
    EXPECT_EQ(ids.size(), data->ItemsDatabase->ItemsConfigs.size()) << "every item can be had";
    EXPECT_EQ(ids.size(), 2u + 18 + 48);
}

TEST_F(StaticDataTest, AnIconIsTheFirstOfItsKeyOrNone) {
    WriteAsset("Config/IconDatabase.json", R"({"EggIcons": [
        {"Type": "Epic", "Image": "Sprites/Icons/Coin"},
        {"Type": "Epic", "Image": "Sprites/Icons/Lock"}]})");
    // The restart makes the game load the rewritten database. Of the two Epic entries the first
    // wins, and a key with no entry gives null.
    Reboot();
    EXPECT_EQ(IconProvide::GetEggSprite(Type::Epic)->Name(), "Coin");
    EXPECT_FALSE(IconProvide::GetEggSprite(Type::Rare));
    EXPECT_FALSE(IconProvide::GetConveyorSprite(Type::Epic));
}

TEST_F(StaticDataTest, TheAssetProviderNamesWhatIsMissing) {
    WriteAsset("Stone.json", "{}");
    auto& assets = Get<IAssetProvider>();
    const auto noTemplate = assets.InstantiateContainer<BaseWindow>("Nowhere");
    const auto noComponent = assets.InstantiateContainer<BaseWindow>("Stone");
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const auto orphan = assets.InstantiateContainer<GameObject>("Stone", parent->GetTransform());
    // The parent goes before any frame has been stepped for the pending load, so the result may be
    // a failure or null but not a live object.
    Destroy(parent);
    Step(2);

    EXPECT_THAT([&] { noTemplate.Result(); },
                ThrowsMessage<std::runtime_error>("Не удалось загрузить префаб по пути: Nowhere"));
    EXPECT_THAT([&] { noComponent.Result(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("BaseWindow не найден")));
    EXPECT_TRUE(orphan.HasFailed() || !orphan.Result()) << "nothing outlives its parent";
}

} // namespace
} // namespace Game::Scripts
