#include "reliability/monkey.h"

#include <ranges>

#include "engine/core/files.h"
#include "engine/device/md5.h"
#include "reliability/setting.h"

namespace Game::Scripts {
namespace {

/// Has coins to spend and eggs to place, and has yet to meet adverts, offers and the rate-me
/// prompt.
PlayerProgress RichPlayer() {
    PlayerProgress save = SeasonedPlayer(50'000'000);
    save.GameData->NoADS = save.GameData->RateGame = false;
    for (const char* item : {"EggCommonCommon", "EggRareGold", "PetFoxDiamond"}) Give(save, item);
    Plant(save, 0, 1, "EggEpicGold");
    Plant(save, 0, 2, "PetCatCommon");
    return save;
}

class MonkeyTest : public Monkey {
protected:
    /// The seed also chooses the player, the device and the services. Answers the preference file
    /// that is left.
    std::string PlayFromScratch(int seed, double seconds) {
        using enum Platform;
        constexpr Platform platforms[] = {Android, Android, iOS, Android, Editor};
        // Where the bank declines, the monkey cannot buy the adverts away.
        constexpr const char* services[] = {"{}", R"({"store": {"decline": true}})",
                                            R"({"store": {"delay": 3, "duplicate": true}})",
                                            R"({"store": {"decline": true}})"};
        std::filesystem::remove_all(DataFolder());
        WriteFile(DataFolder() / "services.json", services[seed % std::size(services)]);
        options.platform = platforms[seed % std::size(platforms)];
        options.seed = seed;
        options.now.reset();
        if (seed % 10 == 0) {
            WriteSave(DataFolder(), FullGarden(std::numeric_limits<int>::max()));
        } else if (seed % 3 != 0) {
            WriteSave(DataFolder(), RichPlayer());
        }

        Start();
        Romp(seed, seconds);
        Quit();
        return ReadFile(DataFolder() / "prefs.json");
    }
};

TEST_F(MonkeyTest, RandomPlayLogsNoErrorAndAlwaysHasAWayOut) {
    const int seed = Setting("ENDURE_SEED").value_or(1);
    const int minutes = Setting("ENDURE_MINUTES").value_or(2);
    const std::string saved = PlayFromScratch(seed, minutes * 60);
    EXPECT_GE(pressed.size(), 20) << "It does not get about.";

    if (!Setting("ENDURE_MINUTES")) return;
    int presses = 0;
    for (const auto& [name, times] : pressed) presses += times;
    fmt::print("Pressed: {}\n", fmt::join(std::views::keys(pressed), " "));
    fmt::print("Endured {} minutes: {} presses on {} things; saved game {}\n", minutes, presses,
               pressed.size(), Md5Hex(saved));
}

TEST_F(MonkeyTest, TheSameSeedAndInputGiveTheSameSavedGame) {
    const std::string first = PlayFromScratch(3, 45);
    EXPECT_EQ(PlayFromScratch(3, 45), first);
}

} // namespace
} // namespace Game::Scripts
