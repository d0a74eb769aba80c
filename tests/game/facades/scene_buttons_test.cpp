/*
 * Presses the scene-changing button and the Escape handler in a running game, and checks which
 * scene is reached. Each component is spawned from JSON with a scene name and a fallback from the
 * scene list, once with the name filled in and once blank.
 */
#include "game/facades/register.h"
#include "game/namespaces.h"
#include "qor/analytics/analytics_manager.h"
#include "qor/scenes/scene_loader_base.h"
#include "support/framework_test.h"
#include "support/spawn.h"

namespace Game::Scripts {

namespace {

class SceneButtonsTest : public FrameworkTest {
protected:
    // Both scenes need a file, or the loader would have nothing to open.
    SceneButtonsTest() {
        for (const char* scene : {"Scenes/MainMenu.json", "Scenes/Shop.json"})
            WriteAsset(scene, "{}");
    }

    void Register() override { RegisterFacades(); }

    std::string Arrival() {
        EXPECT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
        RunFor(1);
        return SceneLoaderBase::GetCurrentSceneName();
    }
};

TEST_F(SceneButtonsTest, ANameOverridesTheListedScene) {
    for (const std::string name : {"Shop", ""}) {
        const std::string expected = name.empty() ? "MainMenu" : name;
        // The mode starts at 2 in each round. Only the blank-name round asks for a reset, so Shop
        // keeps 2 and MainMenu ends with 0.
        AnalyticsManager::game_mode() = 2;
        // Doubled braces are literal ones for fmt; the single pairs take the name and the flag.
        Spawn(fmt::format(R"({{"name": "Go", "components": {{"Canvas": {{}}, "EventSystem": {{}},
            "Image": {{}}, "GoToSceneButton": {{"safeTarget": "{}", "target": "MainMenu",
                                               "resetGameMode": {}}}}}}})",
                          name, name.empty()));
        TapOn("Go");
        EXPECT_EQ(Arrival(), expected);
        EXPECT_EQ(AnalyticsManager::game_mode(), name.empty() ? 0 : 2);
    }
    for (const std::string name : {"Shop", ""}) {
        Spawn(fmt::format(R"({{"components": {{"SwitchBackToScene":
            {{"sceneName": "{}", "target_scene": "MainMenu"}}}}}})",
                          name));
        Hit(Key::Escape);
        Hit(Key::Escape); // Not heard during the transition.
        EXPECT_EQ(Arrival(), name.empty() ? "MainMenu" : name);
    }
}

} // namespace

} // namespace Game::Scripts
