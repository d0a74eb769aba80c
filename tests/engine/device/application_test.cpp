/*
 * Checks what the application layer reports about the device and what it asks of the host. The
 * tests change the fixture's options and then call Restart, since the new run is what picks them
 * up. Requests such as opening a link are recorded by the test host instead of being carried out,
 * and are read back from there.
 */
#include "engine/device/application.h"

#include "engine/device/md5.h"
#include "engine/device/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, ALanguageOutsideTheListIsKnownOnlyToAndroidsLocale) {
    options.language = "Vietnamese";
    Restart();
    EXPECT_EQ(static_cast<int>(Application::SystemLanguage()), 39);

    // SystemLanguage gives just a number for this language; its name survives in the Android
    // locale, which does not exist on iOS and therefore throws there.
    options.language = "Hindi";
    Restart();
    EXPECT_EQ(static_cast<int>(Application::SystemLanguage()), 42);
    EXPECT_EQ(Application::AndroidLocaleLanguage(), "Hindi");

    options.platform = Platform::iOS;
    Restart();
    EXPECT_ANY_THROW(Application::AndroidLocaleLanguage());
}

TEST_F(ApplicationTest, RequestsReachTheHost) {
    Application::OpenURL("market://details?id=" + Application::PackageId());
    Application::SetClipboard("copied");
    // The test host plays nothing, so a log line naming the film is the evidence that the request
    // arrived.
    Application::PlayFullScreenMovie("splash.mp4", {});
    Application::Quit();

    EXPECT_THAT(GetHost().OpenedLinks(),
                testing::ElementsAre("market://details?id=com.glimmerwick_keeper.pet_garden"));
    EXPECT_EQ(Application::Clipboard(), "copied");
    EXPECT_EQ(Logged("splash.mp4"), 1);
    EXPECT_TRUE(GetHost().ShouldQuit());
    EXPECT_TRUE(std::filesystem::is_directory(Application::TemporaryCachePath()));
}

TEST_F(ApplicationTest, SafeAreaAndOrientationFollowTheScreensSize) {
    options.width = 600;
    options.height = 900;
    Restart();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 600, 900}));
    // The orientation is derived from the size: 600 wide by 900 high is taller than wide.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST(Md5Test, GivesTheKnownDigests) {
    // Empty input still has a digest, because the padding block is hashed.
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace Engine
