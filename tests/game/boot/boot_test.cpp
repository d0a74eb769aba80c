/*
 * Tests how the game gets from the title scene to the garden, and how it gets there again after a
 * restart. The cover over the screen is the main witness: its object exists while the game is not
 * ready to be seen. RunUntil and RunFor move the frames on between the checks. Further tests break
 * the level's assets to see the chain stop, and register a factory to see it called.
 */
#include "engine/device/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/character/character.h"
#include "game/services_test.h"

namespace Game::Scripts {
namespace {

using BootTest = ServicesTest;

// Empty when no cover exists, which the tests read as the view being open.
Ref<FakeFadeScreen> Cover() {
    return FindObjectOfType<FakeFadeScreen>();
}

struct ShippedBootTest : GameTest {};

TEST_F(ShippedBootTest, GoesFromTheTitleToTheGardenWithNoInput) {
    ASSERT_TRUE(RunUntil([] { return bool(Cover()); }));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainMenu");
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    ASSERT_TRUE(RunUntil([] { return !Cover(); }));

    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "GameScene");
    const auto levels = Resources::Load<LevelsDatabase>("Config/LevelsDatabase");
    const Vector3 spawn = levels->GetByScene(Scenes::GameScene).SpawnPoints.at(0).Position;
    EXPECT_LT(glm::distance(FindObjectOfType<Character>()->GetTransform().Position(), spawn), 0.2f);
}

TEST_F(BootTest, ASceneSwitchSetsTheLevelUpAgainBehindTheCover) {
    EnterGarden();
    // Turns false when its object is destroyed, which marks the moment at which the old scene is
    // gone.
    const Ref<Character> first = FindObjectOfType<Character>();
    auto& scenes = Get<ISceneLoaderService>();
    RunFor(0.2); // The cover is half gone.
    scenes.RestartScene();
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    ASSERT_TRUE(Cover());
    // The restart came while the cover was fading out, so it has to be back at full before the
    // scene is replaced.
    EXPECT_EQ(Cover()->GetComponent<CanvasGroup>()->Alpha(), 1);
    ASSERT_TRUE(RunUntil([] { return !Cover(); }));

    EXPECT_EQ(FindObjectsOfType<Character>().size(), 1u);
    EXPECT_EQ(WindowOf(UIId::Main_Inventory)->GetTransform().Parent(),
              &WindowOf(UIId::Main_Character)->GetTransform());
    // One and not two: the first entry into the garden is no switch. The stored save has to agree.
    EXPECT_EQ(scenes.GetSessionCountSwitchScene(), 1);
    EXPECT_EQ(Stored().GameData->CountScene, 1);
}

TEST_F(BootTest, TheCoverLeavesOnlyWhenItIsFullyInAndAskedToSinceTheShow) {
    EnterGarden();
    RunFor(1);
    auto& fade = Get<IFadeService>();
    // The later show cancels this hide, so the cover is still there after three seconds.
    fade.Hide();
    fade.Show();
    RunFor(3);
    EXPECT_TRUE(Cover());

    const Task<> shown = fade.Show();
    // This hide comes after the last show, so it counts. The cover must first be nearly opaque
    // when the show's task is done, and gone 0.6 seconds later.
    fade.Hide();
    ASSERT_TRUE(RunUntil([&] { return shown.IsDone(); }));
    EXPECT_GT(Cover()->GetComponent<CanvasGroup>()->Alpha(), 0.9f);
    RunFor(0.6);
    EXPECT_FALSE(Cover());
}

TEST_F(BootTest, ALevelThatCannotBeSetUpStopsTheChainWithAnError) {
    ExpectError("no CameraConnector");
    WriteAsset("Scenes/GameScene.json", "{}");
    RunFor(4);
    // The chain stops in this state, and the cover stays over the half-made level.
    EXPECT_TRUE(Get<GameStateMachine>().IsIn<GameSceneLoopState>());
    EXPECT_TRUE(Cover());

    ExpectError("База уровней пуста.");
    WriteAsset("Config/LevelsDatabase.json", "{}");
    // The first failure has stopped the chain, so the second one needs a start of its own.
    Reboot();
    RunFor(4);
    EXPECT_TRUE(Cover());
}

struct Keeper : IFactory, ISavedProgress {
    std::vector<ISaveProgressReader*> ProgressReaders() const override { return {self}; }
    std::vector<ISavedProgress*> SavedProgresses() const override { return {self}; }
    void Cleanup() override { calls += "cleanup "; }
    void LoadProgress(const PlayerProgress&) override { calls += "load "; }
    void UpdateProgress(PlayerProgress& progress) override { progress.GameData->Vibro = false; }

    // The two lists come from const methods, where `this` is const, but they need mutable
    // pointers. A copy of a Keeper would still point to the original.
    Keeper* self = this;
    std::string calls;
};

TEST_F(BootTest, ARegisteredFactoryTakesPartInSavingAndLoading) {
    EnterGarden();
    auto& factories = Get<IFactoryContainer>();
    EXPECT_THROW(factories.Get<Keeper>(), std::out_of_range);
    Keeper keeper;
    factories.Set<Keeper>(keeper);
    Get<ISceneLoaderService>().RestartScene();
    EnterGarden();

    EXPECT_EQ(factories.Get<Keeper>().calls, "cleanup load ");
    // Only UpdateProgress sets this to false, so the save has asked the factory.
    EXPECT_FALSE(Stored().GameData->Vibro);
    // Ends the game while `keeper` is still in scope.
    Quit();
}

} // namespace
} // namespace Game::Scripts
