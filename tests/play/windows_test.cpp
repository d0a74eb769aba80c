/*
 * Opens the HUD's windows by taps and keys and checks what they show, what they change in the
 * services and what they leave after closing or a restart. The base class has a fresh game running
 * before each test. Push waits for fades between steps, so a plain TapOn marks a place where the
 * fade must not be waited out. Tests that need an altered asset write it first and then restart,
 * so that the new run loads it.
 */
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/economy/collected_service.h"
#include "game/economy/conveyor_service.h"
#include "game/progress/setting_service.h"
#include "game/sounds/sounds_controller.h"
#include "game/windows/inventory_panel_item.h"
#include "play/ui_test.h"
#include "support/project_folder.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

class WindowsTest : public UiTest {
protected:
    static bool IsLit(const std::string& tile) {
        return At<Image>(tile + "/Icon").GetColor() == Colors::White;
    }

    /// For each entry of the open inventory page, whether it is marked as on the hotbar.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& entry : FindObjectsOfType<InventoryPanelItem>())
            marks.push_back(entry->OnHotbarMark());
        return marks;
    }

    /// Restarts on a copy of a shipped asset with one piece of its text replaced.
    void RestartWithChanged(const std::string& file, const std::string& from,
                            const std::string& to) {
        // Reads the shipped file and not an earlier copy, so a second call on the same file would
        // undo the first. `from` must occur in it, or replace throws; the first occurrence alone
        // is changed.
        std::string text = ReadFile(ProjectFolder() / "assets" / file);
        WriteAsset(file, text.replace(text.find(from), from.size(), to));
        Restart();
        WaitForHud();
    }
};

TEST_F(WindowsTest, EachOpensFromTheHudBlocksWhatIsBehindAndCloses) {
    for (const char* button :
         {"LeftButtons/Shop", "LeftButtons/Album", "LeftButtons/Inventory", "RightButtons/Settings",
          "RightButtons/EggPack", "RightButtons/AutoCollect", "RightButtons/RemoveAds"}) {
        SCOPED_TRACE(button);
        Push(button);
        EXPECT_FALSE(CanPress("Jump"));
        // TapOn and not Push, which would wait for the fade, so the second tap comes while the
        // window is closing.
        TapOn("Panel/Close");
        TapOn("Panel/Close"); // A hasty second tap must not bring it back.
        Settle();
        EXPECT_TRUE(CanPress("Jump"));
    }
}

TEST_F(WindowsTest, EscapeClosesOnlyTheTopWindow) {
    Hit(Key::B);
    Settle();
    Get<IWindowService>().CreateWindow(UIId::Window_RateMe);
    Settle();

    Hit(Key::Escape);
    Settle();
    EXPECT_FALSE(IsInView("Window_RateMe"));
    // A button of the album underneath, which must be on top again and take presses.
    EXPECT_TRUE(CanPress("Rarities/Gold"));
    Hit(Key::Escape);
    Settle();
    EXPECT_TRUE(CanPress("Jump"));
}

TEST_F(WindowsTest, TheShopBuysAndEquipsBelts) {
    Push("LeftButtons/Shop");
    EXPECT_EQ(TextOf("Equip"), "Equipped");
    Push("Level2");
    EXPECT_EQ(TextOf("Showcase/Grade"), "Rare");
    Push("Equip");
    EXPECT_EQ(TextOf("Equip"), "1500");
    EXPECT_EQ(Get<IConveyorService>().GetCurrentLevel(), 1);

    // The first 300 coins did not reach 1500. With these, 300 + 1300 - 1500 leaves the 100 checked
    // below, as going back to a belt already owned costs nothing.
    Give(coinId, 1300);
    Push("Equip");
    EXPECT_EQ(TextOf("Equip"), "Equipped");
    EXPECT_EQ(Get<IConveyorService>().GetCurrentLevel(), 2);

    Push("Level1");
    EXPECT_EQ(TextOf("Equip"), "Equip");
    Push("Equip");
    EXPECT_EQ(Get<IConveyorService>().GetCurrentLevel(), 1);
    EXPECT_EQ(Count(coinId), 100);
}

TEST_F(WindowsTest, TheInventoryMovesPetsOnAndOffTheHotbar) {
    Give("PetCatGold", 3);
    Push("Slot2");
    Push("LeftButtons/Inventory");
    EXPECT_FALSE(IsInView("Main_Inventory"));
    Push("PetsTab");
    EXPECT_THAT(Marks(), ElementsAre(true, false, false));

    // The three entries share a name, so the last is found by its position. The marks go by how
    // many are on the hotbar and fill from the front: the second lights up, not the tapped third.
    Tap(Vector2(FindObjectsOfType<InventoryPanelItem>().back()->GetTransform().Position()));
    EXPECT_THAT(Marks(), ElementsAre(true, true, false));
    EXPECT_THAT(Hotbar(), ElementsAre(hammerId, "PetCatGold", "PetCatGold"));
    Push("PetCatGold");
    EXPECT_THAT(Marks(), ElementsAre(true, false, false));

    // The HUD's strip has followed all this while it was switched off.
    Push("Panel/Close");
    EXPECT_EQ(Held(), "PetCatGold");
    Push("Slot2");
    EXPECT_EQ(Held(), "");

    Push("LeftButtons/Inventory");
    // The hammer's slot takes no presses while the inventory is open, but the pet's slot does, and
    // takes the pet off.
    EXPECT_FALSE(CanPress("Slot1"));
    Push("Slot2");
    EXPECT_THAT(Marks(), ElementsAre(false, false, false));
    EXPECT_THAT(Hotbar(), ElementsAre(hammerId));
}

TEST_F(WindowsTest, TheInventoryMakesOnePanelSoundAsItOpensAndOneAsItCloses) {
    // The sounds are counted by their lines in the log, which need this switch. The counts run on,
    // so the opening sound is still at 1 after closing.
    SoundsController::SetDebugEnabled(true);
    Push("LeftButtons/Inventory");
    EXPECT_EQ(Logged("Played sound SFX_menu_panel_in"), 1);
    EXPECT_EQ(Logged("Played sound SFX_menu_panel_out"), 0);
    Push("Panel/Close");
    EXPECT_EQ(Logged("Played sound SFX_menu_panel_in"), 1);
    EXPECT_EQ(Logged("Played sound SFX_menu_panel_out"), 1);
}

TEST_F(WindowsTest, ALongInventoryScrollsAndKeepsItsEntriesAcrossTaps) {
    Give("EggCommonCommon", 499);
    Give("EggPrismaticDiamond");
    Push("LeftButtons/Inventory");
    const auto entries = FindObjectsOfType<InventoryPanelItem>();
    ASSERT_EQ(entries.size(), 500u);

    for (int i = 1; i < 9; ++i) Tap(Vector2(entries[i]->GetTransform().Position()));
    EXPECT_EQ(std::ssize(Hotbar()), HotbarService::MaxSlots);
    // One mark fewer than slots, because the hammer fills a slot and has no entry on this page.
    EXPECT_EQ(std::ranges::count(Marks(), true), HotbarService::MaxSlots - 1);
    EXPECT_EQ(FindObjectsOfType<InventoryPanelItem>(), entries);

    EXPECT_FALSE(IsInView("EggPrismaticDiamond"));
    DragOn("Scrollbar/Handle", {0, -400});
    // Give put this egg on the hotbar, so the push takes it off.
    Push("EggPrismaticDiamond");
    EXPECT_THAT(Hotbar(), testing::Not(testing::Contains("EggPrismaticDiamond")));
}

TEST_F(WindowsTest, TheAlbumLightsWhatWasFoundInItsRarity) {
    Give("EggRareGold");
    Push("LeftButtons/Album");
    EXPECT_FALSE(IsLit("EggCommon"));
    // The tile lights for the gold egg before gold is chosen, while the name stays hidden until
    // Rarities/Gold is pushed.
    EXPECT_TRUE(IsLit("EggRare"));
    Push("EggRare");
    EXPECT_EQ(TextOf("EggName"), "???");
    Push("Rarities/Gold");
    EXPECT_EQ(TextOf("EggName"), "Rare");
    EXPECT_FALSE(IsLit("Pets/Fox"));
    Push("Panel/Close");

    // Goes into the collection directly while the album is closed, so the next opening has to pick
    // it up. A pet's tile goes by rarity, and is dark again under diamond.
    Get<ICollectedService>().TryAddPet(Get<IInventoryService>().GetItemConfig("PetFoxGold"));
    Push("LeftButtons/Album");
    EXPECT_TRUE(IsLit("Pets/Fox"));
    EXPECT_FALSE(IsLit("Pets/Cat"));
    Push("Rarities/Diamond");
    EXPECT_FALSE(IsLit("Pets/Fox"));
}

TEST_F(WindowsTest, APetMissingFromTheDatabaseIsLeftOutOfAlbumAndShop) {
    ExpectError("'PetPigCommon' is not in the database");
    AllowError("PetPigCommon");
    // The entry stays in the database under another id, so whatever still asks for the old one
    // finds nothing.
    RestartWithChanged("Config/ItemsDatabase.json", "PetPigCommon", "PetPigRetired");

    Push("LeftButtons/Album");
    EXPECT_EQ(At<Transform>("Hatches/Pets").ChildCount(), 2);
    Push("Panel/Close");
    Push("LeftButtons/Shop");
    EXPECT_EQ(At<Transform>("NewPets/Pets").ChildCount(), 5);
}

TEST_F(WindowsTest, AnEmptyListInATemplateIsAnErrorAndTheWindowStillCloses) {
    struct Case {
        const char *button, *window, *component, *list;
    };
    const Case cases[] = {{"Album", "Album", "AlbumWindow", "typeList"},
                          {"Shop", "Conveyor", "ConveyorWindows", "conveyorButtons"},
                          {"Inventory", "Inventory", "InventoryWindow", "bookmarkPanels"}};
    for (const auto& [button, window, component, list] : cases) {
        const std::string file = fmt::format("Prefabs/Windows/Window_{}.json", window);
        WriteAsset(fmt::format("Whole{}.json", window),
                   ReadFile(ProjectFolder() / "assets" / file));
        // The shipped window is kept under a Whole name, and the file under its old name builds on
        // it and empties one list. For the album it reads {"template": "WholeAlbum", "components":
        // {"AlbumWindow": {"typeList": []}}}; the doubled braces are fmt's escapes.
        WriteAsset(file,
                   fmt::format(R"({{"template": "Whole{}", "components": {{"{}": {{"{}": []}}}}}})",
                               window, component, list));
        ExpectError(fmt::format("[{}] The template", component));
    }
    Restart();
    WaitForHud();

    for (const Case& each : cases) {
        Push(std::string("LeftButtons/") + each.button);
        Push("Panel/Close");
    }
}

TEST_F(WindowsTest, TheSlidersChangeTheSettingsAndShowThemAfterARestart) {
    int updates = 0;
    ISettingService& settings = Get<ISettingService>();
    settings.OnSettingUpdate() += [&] { ++updates; };
    Push("RightButtons/Settings");
    // The drags are long enough to reach the sliders' ends, so the values stop at exactly 0 and 1.
    // The effects volume is not touched and stays at 0.5.
    DragOn("Music/Slider", {-300, 0});
    DragOn("Sensitivity/Slider", {300, 0});
    EXPECT_EQ(settings.GetMusicVolume(), 0);
    EXPECT_EQ(settings.GetEffectVolume(), 0.5f);
    EXPECT_EQ(settings.GetSensitivity(), 1);
    Push("Panel/Close");
    EXPECT_EQ(updates, 1);

    Get<ISaveLoadService>().SaveProgress();
    Restart();
    WaitForHud();
    Push("RightButtons/Settings");
    EXPECT_EQ(At<Slider>("Music/Slider").Value(), 0);
    EXPECT_EQ(At<Slider>("Sensitivity/Slider").Value(), 1);
}

TEST_F(WindowsTest, AStarReportsItsRating) {
    Get<IWindowService>().CreateWindow(UIId::Window_RateMe);
    Settle();
    TapOn("Star4");
    // Checked before Settle, because the window closes by itself after a rating.
    EXPECT_TRUE(At<Image>("Star4/Full").IsEnabled());
    EXPECT_FALSE(At<Image>("Star5/Full").IsEnabled());
    EXPECT_EQ(Progress().GameData->RateGameStar, 4);
    Settle();
    EXPECT_FALSE(IsInView("Window_RateMe"));
}

} // namespace
} // namespace Game::Scripts
