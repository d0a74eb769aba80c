/*
 * Kills a running game with SIGKILL at random moments and checks that its save survives. KillOnce
 * forks; the child plays in Live and reports through shared memory, while the parent waits, kills
 * it and lets Examine compare the report with prefs.json. Coins serve as the measure: the child
 * earns one each frame, so the number on disk tells which changes were kept. The save folder is
 * carried from one kill to the next, so damage would build up.
 */
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/device/player_prefs.h"
#include "engine/device/preference_store.h"
#include "game/economy/inventory_service.h"
#include "reliability/setting.h"
#include "support/eventually.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

using RealClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What the game is doing when it is killed.
enum class Doing { Starting, Playing, Flushing };

/// What a doomed game tells the test, through memory that they share.
struct Report {
    // Shared memory cannot grow, so earnedAt has a fixed size and Live stops earning when it is
    // full.
    static constexpr int mostCoins = 4096;

    std::atomic<bool> isInGarden;
    std::atomic<bool> isWriting;
    std::atomic<int> errors;
    std::atomic<int> loaded;  ///< The coins that it found in the garden.
    std::atomic<int> earned;  ///< It earns one in each frame, which the game saves.
    std::atomic<int> flushed; ///< Those of them that a finished flush has promised to keep.
    RealClock::time_point earnedAt[mostCoins];
};

class KillTest : public PlayTest {
protected:
    // A shared mapping is still the same memory after a fork, whereas ordinary memory would be
    // copied and the parent would see none of the reports.
    KillTest()
        : _report(static_cast<Report*>(mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE,
                                            MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
    ~KillTest() override { munmap(_report, sizeof(Report)); }

    /// Starts the game in another process, kills it, and looks at what is left.
    void KillOnce(Doing doing, float moment) {
        const int before = CoinsOnDisk();
        // Clears the report of the previous game. This has to happen before the fork, or it could
        // wipe what the new child has written.
        std::construct_at(_report);
        const RealClock::time_point born = RealClock::now();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Live does not return, so the child cannot run on into the parent's half of this method.
        if (child == 0) Live(doing);

        if (doing != Doing::Starting) {
            EXPECT_TRUE(Eventually([&] { return _report->isInGarden.load(); }));
            // Kept for later kills during the start, which need to know how long a start takes.
            _startTime = RealClock::now() - born;
        }
        const Seconds inGarden(doing == Doing::Playing ? 2 : 0.2);
        // The moment is a fraction of the time span: 0.5 kills a playing game after one second and
        // a flushing one after 0.1 s.
        std::this_thread::sleep_for((doing == Doing::Starting ? _startTime : inGarden) * moment);
        const RealClock::time_point killed = RealClock::now();
        kill(child, SIGKILL);

        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It died by itself.";
        Examine(before, killed);
    }

    /// Throws unless prefs.json itself, without its backup, holds a whole saved game.
    int CoinsOnDisk() const {
        const Json prefs = Json::Parse(ReadFile(DataFolder() / "prefs.json"));
        // The progress is JSON stored as a string inside other JSON, so it is parsed twice.
        auto progress = FromJson<PlayerProgress>(Json::Parse(prefs["Progress"].AsString()));
        return progress.InventoryData.value().Inventory[coinId];
    }

    int killsInWrites = 0;
    Seconds longestLoss{};

private:
    // An exception that leaves here ends the child with an abort, which the parent notices as a
    // death by another signal. Without noexcept it would unwind into the child's copy of the test.
    [[noreturn]] void Live(Doing doing) noexcept {
        // The child ends in an endless pause, so it must die with the parent if the test itself is
        // killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Play();
        // The hook injects no fault: it returns no error and only notes how far a save has come.
        // The flag falls at the folder sync.
        Static<PreferenceStore>().SetFault([this](SaveStep step) {
            _report->isWriting = step != SaveStep::SyncFolder;
            return std::error_code();
        });
        // Written before isInGarden, because Examine trusts this number once that flag is set.
        _report->loaded = Coins();
        _report->isInGarden = true;

        while (_report->earned < Report::mostCoins) {
            Get<IInventoryService>().AddItem(coinId, 1);
            // The time is stored before the count goes up, so each entry below earned is complete
            // when the parent reads it.
            _report->earnedAt[_report->earned] = RealClock::now();
            ++_report->earned;
            Step();
            if (doing == Doing::Flushing) {
                PlayerPrefs::Save();
                // Set only after Save has returned. A kill in between leaves the lower number, so
                // no unfinished flush counts as a promise.
                _report->flushed = _report->earned.load();
            } else {
                std::this_thread::sleep_for(Seconds(Host::HeadlessHost::FrameSeconds));
            }
        }
        while (true) pause();
    }

    void Register() override {
        Log::OnMessage() +=
            [this](const LogMessage& message) { _report->errors += message.IsError(); };
    }

    void Examine(int before, RealClock::time_point killed) {
        EXPECT_EQ(_report->errors, 0) << ReadFile(DataFolder() / "log.txt");
        // A kill during the start may come before the garden was loaded, and then there is nothing
        // to compare.
        if (_report->isInGarden) {
            EXPECT_EQ(_report->loaded, before);
        }
        const int kept = CoinsOnDisk() - before;
        ASSERT_GE(kept, _report->flushed);
        // The coins on disk are the first ones earned, so earnedAt[kept] is the oldest one lost.
        // With 5 earned and 3 kept, indices 0 to 2 survive and index 3 gives the age of the loss.
        if (kept < _report->earned)
            longestLoss = std::max<Seconds>(longestLoss, killed - _report->earnedAt[kept]);
        killsInWrites += _report->isWriting;
    }

    Report* _report;
    Seconds _startTime{};
};

TEST_F(KillTest, KilledAtAnyMomentTheGameStartsAgainWithItsGarden) {
    PlayerProgress save = SeasonedPlayer(1);
    for (int cell = 0; cell < cellsPerPlot; ++cell) Plant(save, 0, cell, "PetFoxGold");
    WriteSave(DataFolder(), save);

    // Starting comes after the others because its delay is the start time that they measure;
    // before that it would be zero.
    constexpr Doing round[] = {Doing::Flushing, Doing::Playing, Doing::Flushing, Doing::Starting,
                               Doing::Playing};
    const int kills = Setting("ENDURE_KILLS").value_or(std::size(round));
    RandomStream random(Setting("ENDURE_SEED").value_or(0));
    // Stops at the first failure, so that the damaged folder is not played on.
    for (int i = 0; i < kills && !HasFailure(); ++i)
        KillOnce(round[i % std::size(round)], random.Value());

    const int coins = CoinsOnDisk();
    Play();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Progress().GardenCellsData->GardenCellData.size(), cellsPerPlot);

    // How soon a change reaches the disk depends on the machine, so only the long form judges it.
    if (!Setting("ENDURE_KILLS")) return;
    EXPECT_LE(longestLoss.count(), 1);
    fmt::print("Endured {} kills, {} inside a write; the oldest change lost was {:.3f} s old\n",
               kills, killsInWrites, longestLoss.count());
}

} // namespace
} // namespace Game::Scripts
