/*
 * Runs the built programs as child processes and checks them from outside, by exit status, output,
 * error text and the files they leave. The fixture builds each command line with a controlled
 * environment and a temporary data folder. Some tests run a program to its end, and others keep it
 * alive to write to it or send it signals.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/eventually.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace App {
namespace {

using namespace Testing;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class ProgramsTest : public testing::Test {
protected:
    /// The command that starts a program with no display or sound, and its data in `home`.
    Words Command(const std::string& program, const Words& options = {},
                  const Words& environment = {}) const {
        // Clearing the display variables keeps the desktop on which the tests run from changing
        // their results.
        Words command{"env",
                      "--unset=DISPLAY",
                      "--unset=WAYLAND_DISPLAY",
                      "--unset=SDL_VIDEODRIVER",
                      "ALSOFT_DRIVERS=null",
                      "XDG_DATA_HOME=" + home.Path().string()};
        // The X and D-Bus libraries never free some of what they take for a window.
        if (program == "pet-garden") command.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        // These have to follow the `--unset` options and come before the program: `env` applies
        // its options first, then the assignments, and takes the next word as the command. So a
        // test can set DISPLAY again.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(BuiltProgram(program));
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // Counting the line breaks also catches a second message or a stack trace after the expected
    // text.
    static void ExpectOneLineFailure(const ProgramResult& result, const std::string& text) {
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.errors, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }

    // Each test has a fixture of its own and so starts with a new folder, which all the programs
    // it runs share.
    TemporaryFolder home;
};

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplayAndTouchNothing) {
    for (const std::string program : {"pet-garden", "garden-drive"}) {
        const ProgramResult help = RunProgram(Command(program, {"--help"}));
        EXPECT_EQ(help.status, 0);
        EXPECT_THAT(help.output, HasSubstr("--data-dir DIR"));

        const ProgramResult version = RunProgram(Command(program, {"--version"}));
        EXPECT_EQ(version.status, 0);
        EXPECT_THAT(version.output, testing::MatchesRegex(program + " [0-9.]+\n"));
    }
    // Checked after the loop, this covers all four runs.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

// Status 2 sets a bad command line apart from a failure to start, which gives 1.
TEST_F(ProgramsTest, ABadOptionIsNamedWithStatusTwo) {
    const Words cases[] = {
        {"--fullscreen"},          {"stray"},
        {"--platform", "toaster"}, {"--language", "Rusian"},
        {"--size", "1280"},        {"--size", "0x720"},
        {"--size", "99999x720"},   {"--size", "12x7x2"},
        {"--seed", "-1"},          {"--seed"},
        {"--now", "noon"},         {"--now", "9000000000000000000"},
        {"--data-dir", ""},        {"--assets", "/no/such/folder"},
    };
    for (const Words& options : cases) {
        const ProgramResult result = RunProgram(Command("pet-garden", options));
        EXPECT_EQ(result.status, 2) << options.back();
        // The first word is the option's name or the stray word itself, so the message has to name
        // that and need not repeat the value.
        EXPECT_THAT(result.errors, HasSubstr(options.front()));
        EXPECT_EQ(result.output, "");
    }
}

TEST_F(ProgramsTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    ExpectOneLineFailure(RunProgram(Command("pet-garden")), "no display");
    ExpectOneLineFailure(RunProgram(Command("pet-garden", {}, {"DISPLAY=:9999"})), "no display");
    // The dummy driver needs no display, so the start gets past that check and fails at OpenGL
    // instead.
    ExpectOneLineFailure(RunProgram(Command("pet-garden", {}, {"SDL_VIDEODRIVER=dummy"})),
                         "no OpenGL");
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the tests run
    // with.
    ExpectOneLineFailure(RunProgram(Command("garden-drive", {"--data-dir", "/dev/null/data"})),
                         "/dev/null/data");
}

TEST_F(ProgramsTest, ASecondCopyIsRefusedUntilTheFirstHasEndedHoweverItEnds) {
    ChildProcess first(Command("garden-drive"));
    first.Write("step 0\n");
    // The reply proves that the first copy is up. Without waiting for it, the second could start
    // first and be let in.
    ASSERT_EQ(first.ReadLine(), R"({"ok":true})");
    ExpectOneLineFailure(RunProgram(Command("garden-drive")), "already running");

    // SIGKILL leaves the program no chance to clean up, so this shows that nothing left behind
    // blocks the next copy. `Wait` makes sure that the first has gone.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(RunProgram(Command("garden-drive")).status, 0);
}

TEST_F(ProgramsTest, ASignalQuitsTheDriveNormallyWhetherItWaitsOrSteps) {
    // The first case is signalled with no further command to run, the second with two billion
    // steps still ahead of it.
    for (const auto& [signal, next] : {std::pair(SIGINT, ""), {SIGTERM, "step 2000000000\n"}}) {
        ChildProcess drive(Command("garden-drive"));
        drive.Write(std::string("step 1\n") + next);
        // The answer to the first step shows that the program is running before the signal is
        // sent.
        drive.ReadLine();
        drive.Signal(signal);
        EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    }
}

TEST_F(ProgramsTest, TheGameRunsInARealWindowAndQuitsNormallyOnASignal) {
    // Declared before the game, so that the display is destroyed after it, even when an assertion
    // ends the test early.
    const VirtualDisplay display;
    const std::string variable = "DISPLAY=" + display.Name();
    ChildProcess game(Command("pet-garden", {"--size", "480x270"}, {variable}));
    // The log file serves as the sign that the game has started.
    ASSERT_TRUE(Eventually([&] { return Engine::IsFile(home / "pet-garden/log.txt"); }))
        << game.Errors();

    // The commands run in order: a click, a key, a second's wait and then the search for the
    // window. The search fails if the game has not survived the input.
    const ProgramResult xdotool =
        RunProgram({"env", variable, "xdotool", "mousemove", "400", "300", "click", "1", "key",
                    "space", "sleep", "1", "search", "--name", "^Pet Garden$"});
    EXPECT_EQ(xdotool.status, 0) << xdotool.errors;

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    // A status of 0 would not reveal errors that the game logged and carried on from.
    EXPECT_THAT(game.Errors(), testing::Not(testing::ContainsRegex(R"(\[(error|exception)\])")));
}

} // namespace
} // namespace App
