/*
 * Checks that scene changes are reported by their entry in the game's scene list, starting from
 * None, and that a simulated transition runs its callback without counting as a change of scene.
 */
#include "game/facades/scene_loader.h"

#include "qor/scenes/scene_fixture.h"

namespace Qor {
namespace {

using SceneLoaderTest = SceneTest;

TEST_F(SceneLoaderTest, ScenesAreKnownByTheGamesList) {
    SceneLoader::OnSceneLoaded() +=
        [this](Scenes from, Scenes to) { calls.push_back(fmt::format("{} > {}", from, to)); };
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);

    SceneLoader::SwitchToScene(Scenes::MainMenu);
    Finish();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    SceneLoader::SimulateTransition(Note("no advert was ready"), true, 1);
    Finish();
    EXPECT_EQ(calls, (Calls{"None > MainMenu", "no advert was ready"}));
}

} // namespace
} // namespace Qor
