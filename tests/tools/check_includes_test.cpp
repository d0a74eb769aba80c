/*
 * Runs the include checker on a folder with a single one-line source file, once for each row of a
 * table, and compares the exit status and the error text with what the row expects. The rows cover
 * includes between the source folders and of wrapped libraries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/project_folder.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

TEST(CheckIncludesTest, OnlyIncludesThatPointDownAndWrappedLibrariesPass) {
    const struct {
        std::string file;
        std::string header;
        bool isAllowed;
    } cases[] = {
        {"game/hud/hud.h", R"("qor/core/utils.h")", true},
        {"host/desktop/window.cpp", "<SDL.h>", true},
        {"engine/core/log.cpp", R"("game/register.h")", false},
        {"qor/core/utils.h", R"("game/register.h")", false},
        {"game/hud/hud.h", R"("host/options.h")", false},
        {"host/run.cpp", R"("sdk/register.h")", false},
        {"sdk/register.cpp", R"("../qor/register.h")", false},
        {"engine/input/input.cpp", "<SDL2/SDL.h>", false},
        {"qor/store/page.cpp", "<curl/curl.h>", false},
    };
    for (const auto& [file, header, isAllowed] : cases) {
        // A new folder for each row, so that a file from an earlier row cannot affect the result.
        const TemporaryFolder sources;
        Engine::WriteFile(sources / file, "#include " + header + "\n");
        const ProgramResult result =
            RunProgram({ProjectFolder() / "tools/check-includes", sources.Path()});

        EXPECT_EQ(result.status, isAllowed ? 0 : 1) << file << " " << header;
        // The include is on the first line, so a refusal has to name, for example,
        // "engine/core/log.cpp:1:".
        EXPECT_THAT(result.errors, testing::HasSubstr(isAllowed ? "" : file + ":1:"));
    }
}

} // namespace
} // namespace Testing
