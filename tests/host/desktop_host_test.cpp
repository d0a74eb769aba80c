#include "host/desktop/desktop_host.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "support/eventually.h"
#include "support/project_folder.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

// The X and D-Bus libraries never free some of what they take for a window, and are unloaded before
// the leak sanitizer could name them. So it is off once this file's tests have chosen a driver.
extern "C" int __lsan_is_turned_off() { // NOLINT(bugprone-reserved-identifier)
    return std::getenv("SDL_VIDEODRIVER") != nullptr;
}

namespace Host {
namespace {

using namespace Engine;
using namespace Testing;

/// The real window, on an X server of its own, worked from outside with xdotool.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        setenv("DISPLAY", _display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        host.emplace(Options{.dataFolder = folder.Path(),
                             .assetFolders = {ProjectFolder() / "assets"},
                             .width = 320,
                             .height = 200,
                             .now = 1000,
                             .firstScene = ""},
                     [] {});
        host->RunFrame();
    }

    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Runs xdotool commands on the window with the game's title, which they call %1.
    static void Xdotool(const std::vector<std::string>& commands) {
        std::vector<std::string> line{"xdotool", "search", "--sync", "--name", "^Pet Garden$"};
        line.insert(line.end(), commands.begin(), commands.end());
        const ProgramResult result = RunProgram(line);
        ASSERT_EQ(result.status, 0) << result.errors;
    }

    /// Minimising takes a window manager, and there is none here.
    static void Pretend(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        SDL_PushEvent(&event);
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            host->RunFrame();
            return condition();
        });
    }

private:
    VirtualDisplay _display;

protected:
    TemporaryFolder folder;
    std::optional<DesktopHost> host;
};

TEST_F(DesktopHostTest, AKeyAndAClickArriveAndTheWindowTakesAnySize) {
    // The keyboard is the focused window's; once the window is left out, xdotool sends real keys.
    Xdotool({"windowfocus", "--sync", "%1"});
    host->RunFrame();
    ASSERT_EQ(RunProgram({"xdotool", "key", "w"}).status, 0);
    std::string typed;
    EXPECT_TRUE(RunUntil([&] {
        typed += Input::TypedText();
        return Input::GetKeyUp(Key::W);
    }));
    EXPECT_EQ(typed, "w");

    Xdotool({"mousemove", "--window", "%1", "40", "30"});
    ASSERT_EQ(RunProgram({"xdotool", "click", "1"}).status, 0);
    ASSERT_TRUE(RunUntil([] { return !Input::Touches().empty(); }));
    EXPECT_TRUE(Input::Touches()[0].wentDown);
    EXPECT_NEAR(Input::Touches()[0].position.x, 40, 1);
    EXPECT_NEAR(Input::Touches()[0].position.y, 170, 1);

    for (const Vector2& size : {Vector2(1, 1), Vector2(150, 590)}) {
        Xdotool({"windowsize", "%1", fmt::to_string(size.x), fmt::to_string(size.y)});
        EXPECT_TRUE(RunUntil([&] { return Screen::Size() == size; }));
    }
}

TEST_F(DesktopHostTest, MinimisingSavesAndStopsTheFramesUntilTheWindowIsBack) {
    PlayerPrefs::SetInt("coins", 5);
    Pretend(SDL_WINDOWEVENT_MINIMIZED);
    host->RunFrame();
    EXPECT_TRUE(IsFile(folder / "prefs.json"));

    const int64_t frames = Time::FrameCount();
    host->RunFrame();
    EXPECT_EQ(Time::FrameCount(), frames);

    Pretend(SDL_WINDOWEVENT_RESTORED);
    host->RunFrame();
    EXPECT_EQ(Time::FrameCount(), frames + 1);
}

TEST_F(DesktopHostTest, ClockClipboardAndLinksAreTheDesktops) {
    EXPECT_NEAR(Clock::UnixSeconds(), 1000, 900);

    Application::SetClipboard("Кот");
    EXPECT_EQ(Application::Clipboard(), "Кот");

    const std::filesystem::path opener = folder / "xdg-open";
    const std::filesystem::path opened = folder / "xdg-open.link";
    WriteFile(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.link\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", (folder.Path().string() + ":" + std::getenv("PATH")).c_str(), 1);

    const std::string link = "https://example.org/?a=1&b=$(false);'\" c";
    Application::OpenURL("file:///usr/bin/false");
    Application::OpenURL(link);
    ASSERT_TRUE(Eventually([&] { return IsFile(opened); }));
    EXPECT_EQ(ReadFile(opened), link);
    EXPECT_NE(ReadFile(folder / "log.txt").find("is not a link"), std::string::npos);
}

} // namespace
} // namespace Host
