/*
 * Checks how the player's progress moves between the live record, the Progress text in PlayerPrefs
 * and prefs.json on disk. Some tests hand a made-up text to RebootWith or write the files
 * themselves, boot the services over it, and then ask the services, the stored record or the raw
 * text what became of it. Files are edited between Quit and Boot, so that nothing the running game
 * writes covers the edit.
 */
#include "engine/core/files.h"
#include "engine/device/player_prefs.h"
#include "game/economy/egg_service.h"
#include "game/economy/offline_earning_service.h"
#include "game/progress/play_time_service.h"
#include "game/progress/setting_service.h"
#include "game/progress/time_track_service.h"
#include "game/services_test.h"
#include "game/tutorial/tutorial_service.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SaveLoadTest = ServicesTest;

std::string StoredText() {
    return PlayerPrefs::GetString("Progress");
}

struct FirstSaveTest : ServicesTest {
    void Register() override {
        ServicesTest::Register();
        // The applier speaks right after the first save.
        Log::OnMessage() += [this](const LogMessage& message) {
            // Copies the text at the moment of the message, because a later save would change what
            // PlayerPrefs returns. Another message with the same ending would overwrite the copy.
            if (message.text.ends_with("skipping apply")) firstSave = StoredText();
        };
    }

    std::string firstSave;
};

// Compares raw text, so the order of the fields and the form of the numbers count too: 15.0 must
// not become 15. The C in the middle of PurchasedСonveyor is a Cyrillic letter; typed in Latin it
// would be a different key.
TEST_F(FirstSaveTest, HasTheStoredFormatToTheByte) {
    EXPECT_EQ(firstSave,
              R"({"GameData":{"SceneName":"GameScene","Sound":true,"Music":true,"Vibro":true,)"
              R"("CountScene":0,"PlayTime":0,"RateGame":false,"FirstStartLootGive":false,)"
              R"("RateGameStar":0,"NoADS":false,"AutoCollected":false},)"
              R"("InventoryData":{"Inventory":{},"HotBar":[]},"TimeTrackData":{"TimeTracks":{}},)"
              R"("DailyRewardData":{"CountDay":0},)"
              R"("SettingData":{"CameraSensitivity":0.5,"MusicVolume":0.5,"EffectVolume":0.5},)"
              R"("RemoteConfigData":{"AdBreakConfig":null,"PlaceCellConfig":null},)"
              R"("PlaceCellsData":{"PlaceCellData":[]},"GardenCellsData":{"GardenCellData":[]},)"
              R"("ConveyorData":{"PurchasedСonveyor":[1],"Level":1},)"
              R"("CollectedData":{"FindEggType":[],"FindEgg":[],"FindPetType":[],"FindPet":[]},)"
              R"("OfflineEarningData":{"LastSaveTime":0,"PendingCoins":0,"MaxMinutes":15.0},)"
              R"("TutorialData":{"StepIndexByTutorial":{},"CompletedByTutorial":{}}})");
}

TEST_F(SaveLoadTest, FillsWhatASaveLacksAndDropsWhatItHasTooMuch) {
    // FirstStartLootGive is true so that the starting grant stays out of the sum and Coins remains
    // 5. A null section or list gets its default, and a null entry in the hotbar is dropped.
    RebootWith(R"({"GameData":{"FirstStartLootGive":true,"Obsolete":7},"SettingData":null,
        "InventoryData":{"Inventory":{"Coins":5,"Lost":null},"HotBar":[null]},
        "GardenCellsData":{"GardenCellData":null},"TimeTrackData":{"TimeTracks":null},
        "ConveyorData":{"PurchasedСonveyor":[1,3]}})");

    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(Live().InventoryData->HotBar.empty());
    EXPECT_EQ(Live().SettingData->MusicVolume, 0.5f);
    EXPECT_TRUE(Get<IConveyorService>().IsConveyorPurchased(3));
    // The stored list is added behind the default [1] instead of replacing it, so [1,3] comes back
    // as [1,1,3].
    EXPECT_THAT(StoredText(), HasSubstr(R"("PurchasedСonveyor":[1,1,3])"));
    EXPECT_THAT(StoredText(), Not(HasSubstr("Obsolete")));
}

TEST_F(SaveLoadTest, AnUnreadableSaveIsKeptAndTheBackupTakesItsPlace) {
    ExpectError("cannot be read");
    // The grant of 300 plus these 700 makes the 1000 by which the backup is recognised below.
    Inventory().AddItem(coinId, 700);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Later", 1); // The next write makes a backup of the last.
    // PlayTime holds a string where a number belongs, so the text is valid JSON but cannot become
    // a record.
    RebootWith(R"({"GameData":{"PlayTime":"long"}})");
    EXPECT_EQ(Coins(), 1000);

    Quit();
    // Now neither copy can be read, so the game starts anew with 300 coins. The second broken text
    // gets a key of its own and leaves the first in place.
    WriteFile(DataFolder() / "prefs.json.bak", R"({"Progress": "{"})");
    Json prefs = Json::Parse(ReadFile(DataFolder() / "prefs.json"));
    prefs.Set("Progress", "[torn");
    WriteFile(DataFolder() / "prefs.json", prefs.Dump());
    Boot();
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(PlayerPrefs::GetString("BrokenProgress"), R"({"GameData":{"PlayTime":"long"}})");
    EXPECT_EQ(PlayerPrefs::GetString("BrokenProgress2"), "[torn");
    EnterGarden();
}

TEST_F(SaveLoadTest, UnknownNamesAndExtremeNumbersLeaveTheGamePlayable) {
    for (const char* scene : {"Moon", "MainMenu", "InitScene", "../Scenes/MainMenu", ""}) {
        SCOPED_TRACE(scene);
        // A pass replaces the whole progress, so the checks after the loop see what the last one
        // left.
        RebootWith(std::string(R"({"GameData":{"PlayTime":2147483647,"SceneName":")") + scene +
                   R"("},"ConveyorData":{"Level":99},
            "InventoryData":{"Inventory":{"Dragon":1,"Coins":-9},"HotBar":[{"ItemId":"Dragon"}]},
            "GardenCellsData":{"GardenCellData":[{"GardenCellStatus":1,"PlaceItemId":"Dragon"},
                {"GardenId":1,"GardenCellStatus":1},{"GardenId":2,"GardenCellStatus":7}]},
            "TimeTrackData":{"TimeTracks":{"Old":-9223372036854775808}},
            "OfflineEarningData":{"LastSaveTime":-9223372036854775808,"MaxMinutes":1e30},
            "TutorialData":{"StepIndexByTutorial":{"EggStart":-4,"PlaceStart":2147483647}}})");
        EnterGarden();
    }

    // The stored -9 is not set off against the grant, which would give 291.
    EXPECT_EQ(Coins(), 300);
    EXPECT_THAT(Get<IHotbarService>().GetAll(), ElementsAre(Item(hammerId)));
    EXPECT_TRUE(Get<IEggService>().GetRandomEgg());
    EXPECT_EQ(Get<IGardenCellService>().GetStatus(0, 2), GardenCellStatus::Free);
    // The stored time is the smallest 64-bit number, so a plain subtraction from the present time
    // would overflow.
    EXPECT_TRUE(Get<ITimeTrackService>().CheckCooldown("Old", std::chrono::hours(1)));
    EXPECT_EQ(Get<IPlayTimeService>().GetPlayTime(), INT_MAX);
    // A step of -4 falls back to BuyEgg, while one far beyond the last counts as a finished
    // tutorial.
    EXPECT_EQ(Get<ITutorialService>().GetCurrentStepId("EggStart"), "BuyEgg");
    EXPECT_TRUE(Get<ITutorialService>().IsCompleted("PlaceStart"));
}

TEST_F(SaveLoadTest, SettingsAndTheHotbarSurviveAPauseOrAQuit) {
    Get<ISettingService>().SetSensitivity(2);
    // The setter leaves the stored text alone; the pause is what writes it.
    EXPECT_EQ(Stored().SettingData->CameraSensitivity, 0.5f);
    GetHost().SetPaused(true);
    // Progress is a JSON text inside a JSON file, so its quotes are escaped there, and the raw
    // literal holds a real backslash. The 2 has been cut to the upper limit 1.0.
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), HasSubstr(R"(CameraSensitivity\":1.0)"));
    GetHost().SetPaused(false);

    // 0 is raised to the lower limit 0.1, but the music volume keeps its 1.5.
    Get<ISettingService>().SetSensitivity(0);
    Get<ISettingService>().SetMusicVolume(1.5f);
    Inventory().AddItem("EggRareGold", 1);
    Reboot();
    EXPECT_EQ(Get<ISettingService>().GetSensitivity(), 0.1f);
    EXPECT_EQ(Get<ISettingService>().GetMusicVolume(), 1.5f);
    EXPECT_THAT(Get<IHotbarService>().GetAll(), ElementsAre(Item(hammerId), Item("EggRareGold")));
    EXPECT_EQ(Coins(), 300) << "the first grant is given once";
}

TEST_F(SaveLoadTest, PlayTimeCountsThroughAPauseAndIsSavedEveryTenSeconds) {
    // With the time scale at zero, only a count by unscaled time can reach 9.
    Time::SetTimeScale(0);
    RunFor(9.5);
    EXPECT_EQ(Get<IPlayTimeService>().GetPlayTime(), 9);
    EXPECT_EQ(Stored().GameData->PlayTime, 0);
    RunFor(1);
    // 10.5 seconds have run, so one save is due. It may hold 9 or 10, depending on whether it came
    // before the tenth second was counted.
    EXPECT_GE(Stored().GameData->PlayTime, 9);
}

struct Diary : SaveLoadData {
    std::string Entry = "blank";
    RECORD_FIELDS(Entry);
};

TEST_F(SaveLoadTest, CustomDataHasAFileOfItsOwn) {
    auto& saves = Get<ISaveLoadService>();
    SaveLoadData::Key() = "Diary";
    Diary diary = saves.LoadCustomData<Diary>();
    EXPECT_EQ(diary.Entry, "blank");

    diary.Entry = "rain";
    saves.SaveCustomData(diary);
    // The name spelled out here leads to the same file that the calls without a name use.
    EXPECT_EQ(saves.LoadCustomData<Diary>("/DiarySaveLoadData.dat").Entry, "rain");
}

} // namespace
} // namespace Game::Scripts
