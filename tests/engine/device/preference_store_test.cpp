/*
 * Exercises saving of preferences from the PlayerPrefs calls down to the file on disk. Changes are
 * picked up at the end of a frame and written by a background thread, while Save, a pause or
 * quitting flushes them at once. A fault callback, asked before each step of a save, lets the
 * tests break any one step. Most tests then look at prefs.json, its backup and the files set aside
 * to show that a whole save survives.
 */
#include "engine/device/preference_store.h"

#include <atomic>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/device/player_prefs.h"
#include "support/engine_test.h"
#include "support/eventually.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The steps of an ordinary save. SetAside is left out because it concerns an unreadable file and
// has its own test.
constexpr SaveStep WritingSteps[] = {SaveStep::Create, SaveStep::Write,  SaveStep::Sync,
                                     SaveStep::BackUp, SaveStep::Rename, SaveStep::SyncFolder};

std::error_code DiskFull() {
    return std::make_error_code(std::errc::no_space_on_device);
}

// Fails at the given step each time it comes up, until another fault is set; an empty error code
// lets a step go ahead.
SaveFault FailAt(SaveStep failing) {
    return [failing](SaveStep step) { return step == failing ? DiskFull() : std::error_code(); };
}

class PreferenceThreadTest : public EngineTest {
protected:
    fs::path File(const std::string& suffix = {}) const {
        return DataFolder() / ("prefs.json" + suffix);
    }

    /// -1 while there is no such file.
    int64_t CoinsOnDisk(const std::string& suffix = {}) const {
        if (!IsFile(File(suffix))) return -1;
        return Json::Parse(ReadFile(File(suffix)))["coins"].AsInteger();
    }

    // Callers look at the file straight afterwards, so Save has to have made its attempt by the
    // time it returns.
    static void SaveCoins(int coins) {
        PlayerPrefs::SetInt("coins", coins);
        PlayerPrefs::Save();
    }
};

TEST_F(PreferenceThreadTest, ValuesLastAsOneFlatObject) {
    PlayerPrefs::SetInt("coins", -7);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Кот \"Tom\"\n");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    Restart();

    // The deleted key is absent, the keys are in alphabetical order and not in the order they were
    // set, and 0.1f is written in its short form, not as the longer value of the nearest double.
    EXPECT_EQ(ReadFile(File()), R"({"coins":-7,"name":"Кот \"Tom\"\n","volume":0.1})"
                                "\n");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Кот \"Tom\"\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PreferenceThreadTest, OddValuesGiveTheFallbackAndNeverSpoilTheFile) {
    // The run has to end before the file is replaced by hand, or its own flush could overwrite the
    // new contents.
    Quit();
    WriteFile(File(), R"({"huge": 4294967296, "whole": 1, "real": 1.5, "text": "3"})");
    Start();
    // 4294967296 is 2 to the power 32 and does not fit an int, so the fallback is returned instead
    // of a truncated 0.
    EXPECT_EQ(PlayerPrefs::GetInt("huge", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("real", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("text", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("whole", "none"), "none");
    // Conversion goes one way: a whole number can be read as a float, but 1.5 is not cut down to
    // an int.
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", 9), 1);

    ExpectError("cannot be stored");
    // JSON has no NAN, so the change is refused with an error and the earlier 1.5 stays.
    PlayerPrefs::SetFloat("real", NAN);
    PlayerPrefs::SetString("text", "not UTF-8: \xff");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("real"), 1.5f);
    EXPECT_THAT(PlayerPrefs::GetString("text"), testing::StartsWith("not UTF-8"));
}

TEST_F(PreferenceThreadTest, ChangesAreWrittenOffTheMainThreadWithNoFlush) {
    // Shared with the fault, which the store may still call after this function's locals are gone,
    // and atomic because the writer's thread stores it while this one reads.
    auto writer = std::make_shared<std::atomic<std::thread::id>>();
    Static<PreferenceStore>().SetFault([writer](SaveStep) {
        *writer = std::this_thread::get_id();
        return std::error_code();
    });

    // A steady stream of changes must not keep putting the write off.
    int coins = 0;
    ASSERT_TRUE(Eventually([&] {
        PlayerPrefs::SetInt("coins", ++coins);
        Step();
        return CoinsOnDisk() > 0;
    }));
    // No more changes are made here, so the last value must reach the disk without another frame.
    EXPECT_TRUE(Eventually([&] { return CoinsOnDisk() == coins; }));
    EXPECT_NE(writer->load(), std::this_thread::get_id());
}

TEST_F(PreferenceThreadTest, TheWriterNeverSeesAFrameThatIsUnderWay) {
    PlayerPrefs::SetInt("coins", 1);
    Step();
    // Set after the Step, so this value belongs to an unfinished frame; the file must show 1,
    // never 2.
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(Eventually([&] { return CoinsOnDisk() > 0; }));
    EXPECT_EQ(CoinsOnDisk(), 1);
}

TEST_F(PreferenceThreadTest, EachStepMayFailOnceAndNothingIsLost) {
    ExpectError("No space left on device");
    int coins = 0;
    for (const SaveStep failing : WritingSteps) {
        SCOPED_TRACE(static_cast<int>(failing));
        // The previous round's fault is still set but already spent, so this save succeeds and
        // leaves a good value to fall back on.
        SaveCoins(++coins);
        Static<PreferenceStore>().SetFault([failing, isSpent = false](SaveStep step) mutable {
            // The exchange runs only at the failing step: the first visit finds false and reports
            // a full disk, later visits find true and pass.
            return step == failing && !std::exchange(isSpent, true) ? DiskFull()
                                                                    : std::error_code();
        });
        SaveCoins(++coins);
        // After the failure the file holds either the old or the new value. The retry then
        // succeeds without a Step or another Save.
        EXPECT_GE(CoinsOnDisk(), coins - 1);
        EXPECT_TRUE(Eventually([&] { return CoinsOnDisk() == coins; }));
    }
}

TEST_F(PreferenceThreadTest, PauseFlushesAndOnlyAChangeTurnsTheBackupOver) {
    SaveCoins(1);
    PlayerPrefs::SetInt("coins", 2);
    GetHost().SetPaused(true);
    EXPECT_EQ(CoinsOnDisk(), 2);

    // Saving an unchanged value must not turn the backup over; otherwise the backup would hold 2
    // and the older state would be lost.
    SaveCoins(2);
    Restart();
    EXPECT_EQ(CoinsOnDisk(".bak"), 1);
}

TEST_F(PreferenceThreadTest, WhicheverStepFailsTheLastGoodSaveSurvives) {
    ExpectError("No space left on device");
    for (const SaveStep step : WritingSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        SaveCoins(1);
        // Counted afresh in each round, as the log keeps the reports of earlier ones. Two failing
        // saves in a row must add a single report.
        const int reports = Logged("No space left");
        Static<PreferenceStore>().SetFault(FailAt(step));
        SaveCoins(2);
        SaveCoins(3);
        EXPECT_EQ(Logged("No space left"), reports + 1);

        Restart();
        // A failed backup or folder sync does not stop the new file from taking its place, so 3 is
        // read back. The other steps come before that point and leave the 1.
        const bool getsThrough = step == SaveStep::BackUp || step == SaveStep::SyncFolder;
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), getsThrough ? 3 : 1);
    }
}

TEST_F(PreferenceThreadTest, AFailedSaveIsTriedAgainUnasked) {
    ExpectError("will try again");
    Static<PreferenceStore>().SetFault(FailAt(SaveStep::Write));
    SaveCoins(5);
    EXPECT_EQ(CoinsOnDisk(), -1);

    Static<PreferenceStore>().SetFault({});
    // Only frames pass here, with no call to Save, so the store itself must remember that a write
    // is owed.
    EXPECT_TRUE(Eventually([&] {
        Step();
        return Logged("saving works again") > 0;
    }));
    EXPECT_EQ(CoinsOnDisk(), 5);
}

TEST_F(PreferenceThreadTest, AnUnreadableFileIsSetAsideAndTheBackupUsed) {
    ExpectError("prefs.json is unreadable");
    // Empty, cut short, a list as the root, a value of an unsupported kind, and nesting deep
    // enough to exhaust a naive recursive parser.
    const std::string damaged[] = {"", R"({"coins": 2)", "[]", R"({"coins": {}})",
                                   std::string(100'000, '[')};
    int number = 0;
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(++number);
        // Two saves are needed: the second moves 1 into the backup, and that is what is left once
        // the main file is damaged.
        SaveCoins(1);
        SaveCoins(2);
        Quit();
        WriteFile(File(), contents);
        Start();

        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
        // Writes the recovered values back although nothing was changed, and must not turn the
        // damaged file into the backup.
        PlayerPrefs::Save();
        EXPECT_EQ(CoinsOnDisk(), 1);
        EXPECT_EQ(CoinsOnDisk(".bak"), 1);
        // The number rises with each round, so files set aside earlier are not replaced.
        EXPECT_EQ(ReadFile(File(fmt::format(".unreadable-{}", number))), contents);
    }
}

TEST_F(PreferenceThreadTest, WithBothFilesUnreadableBothAreKeptAndTheStoreStartsEmpty) {
    ExpectError("is unreadable");
    Quit();
    WriteFile(File(), "one");
    WriteFile(File(".bak"), "two");
    Start();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    // Two saves turn the backup over as well, which is when a damaged file left in place would be
    // overwritten.
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(ReadFile(File(".unreadable-1")), "one");
    EXPECT_EQ(ReadFile(File(".bak.unreadable-1")), "two");
}

TEST_F(PreferenceThreadTest, TheBackupsTextOutlastsLaterSaves) {
    PlayerPrefs::SetString("Progress", "good");
    PlayerPrefs::Save();
    PlayerPrefs::SetString("Progress", "garbled");
    Restart();
    // This save turns the backup file over again, yet the good text is still offered, so it cannot
    // come from the file as it is now. The coins were not in that backup and give nothing.
    SaveCoins(1);

    EXPECT_EQ(PlayerPrefs::GetBackupString("Progress"), "good");
    EXPECT_EQ(PlayerPrefs::GetBackupString("coins"), std::nullopt);
}

class EarlyPreferenceThreadTest : public PreferenceThreadTest {
protected:
    /// A module that saves while it registers, before the file has been read.
    void Register() override {
        if (savesEarly) SaveCoins(99);
    }

    bool savesEarly = false;
};

TEST_F(EarlyPreferenceThreadTest, ASaveBeforeTheFileIsReadNeverReachesIt) {
    SaveCoins(1);
    // From now on Register stores 99 on each start, before the file is loaded; the loaded 1 has to
    // win, both in memory and in the file after quitting.
    savesEarly = true;
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);

    Quit();
    EXPECT_EQ(CoinsOnDisk(), 1);
}

TEST(PreferenceFileTest, AFileThatCannotBeSetAsideIsNeverOverwritten) {
    const TemporaryFolder folder;
    WriteFile(folder / "prefs.json", "damaged");
    PreferenceFile file(folder.Path());
    file.SetFault(FailAt(SaveStep::SetAside));
    file.Load();

    // With the damaged file still in the way, Save throws instead of replacing the only copy.
    EXPECT_THROW((void)file.Save({}), std::system_error);
    EXPECT_EQ(ReadFile(folder / "prefs.json"), "damaged");

    // Once the step can succeed, the next Save sets the file aside first and then writes, without
    // another Load.
    file.SetFault({});
    EXPECT_FALSE(file.Save({}));
    EXPECT_EQ(ReadFile(folder / "prefs.json.unreadable-1"), "damaged");
}

TEST(PreferenceFileDeathTest, DyingAtAnyStepLeavesAWholeFile) {
    const PreferenceValues before{{"coins", int64_t{1}}};
    const PreferenceValues after{{"coins", int64_t{2}}};
    const TemporaryFolder folder;
    for (const SaveStep last : WritingSteps) {
        SCOPED_TRACE(static_cast<int>(last));
        PreferenceFile file(folder.Path());
        ASSERT_FALSE(file.Save(before));
        file.SetFault([last](SaveStep step) {
            // The statement under EXPECT_EXIT runs in a child process, so only that dies. _exit
            // skips destructors and buffered output, much like a process being killed.
            if (step == last) _exit(9);
            return std::error_code();
        });
        EXPECT_EXIT((void)file.Save(after), testing::ExitedWithCode(9), "");

        // A fresh object reads the folder as the next launch would. The main file must be whole
        // without help from the backup, and it holds the new values only if death came at the
        // folder sync, after the rename.
        const PreferenceFile::Contents contents = PreferenceFile(folder.Path()).Load();
        EXPECT_FALSE(contents.isRecovered);
        EXPECT_EQ(contents.current, last == SaveStep::SyncFolder ? after : before);
    }
}

} // namespace
} // namespace Engine
