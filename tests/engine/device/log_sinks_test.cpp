/*
 * Checks the log file's time stamps, its growth across runs and its size limit. When the current
 * file would outgrow the bound, older lines live on in a second file, so two files together hold
 * the recent history.
 */
#include "engine/device/log_sinks.h"

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using LogFileTest = EngineTest;
using testing::HasSubstr;

TEST_F(LogFileTest, CarriesOnFromRunToRunUnderTheWallClocksTime) {
    Log::Info("first run");
    // Moves the clock on by 61 seconds, from 08:00:00 to 08:01:01.
    Restart(61);
    Log::Warning("second run");

    const std::string log = ReadFile(DataFolder() / "log.txt");
    EXPECT_THAT(log, HasSubstr("2027-01-15 08:00:00 [info] first run\n"));
    EXPECT_THAT(log, HasSubstr("2027-01-15 08:01:01 [warning] second run\n"));
}

TEST_F(LogFileTest, StaysWithinItsBoundAndKeepsTheNewest) {
    constexpr size_t bound = 500;
    const TemporaryFolder folder;
    for (int run = 0; run < 20; ++run) {
        LogFile file(folder.Path(), bound);
        // One message ten times the bound must not push the file past it either.
        if (run == 3) file.Write({LogType::Error, std::string(10 * bound, 'x')});
        file.Write({LogType::Info, fmt::format("run {} with some more words", run)});

        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_LE(entry.file_size(), bound);
        }
    }
    // The old file goes first to keep the lines in order of time. A line takes about 55 bytes, so
    // 500 bytes hold nine, and the last eight runs must still be found.
    const std::string both = ReadFile(folder / "log.old.txt") + ReadFile(folder / "log.txt");
    EXPECT_THAT(both, HasSubstr("run 12 "));
    EXPECT_THAT(both, testing::EndsWith("run 19 with some more words\n"));
}

} // namespace
} // namespace Engine
