/*
 * Takes the game from launch to play as a chain of coroutines. The saved game is loaded, the
 * screen is covered and the scene is switched; from there the load's progress event, not the entry
 * itself, leads on. Then the character, camera and HUD are set up, and at last the screen is
 * uncovered. A later scene switch joins at `LoadLevelState` and runs the same steps from there.
 * Only the scene name is passed between states; the rest is shared through services.
 */
#include "game/boot/states.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "game/boot/game_runner.h"
#include "game/camera/camera_connector.h"
#include "game/character/character.h"
#include "game/toolbox/enumerable_extensions.h"
#include "qor/scenes/scene_loader_base.h"

namespace Game::Scripts::Infrastructure::States {
namespace {

/// False for a scene that is missing, and for the title and advert scenes, which hold no garden.
bool IsLevel(const std::string& sceneName) {
    // A name in the enum counts only if it is `GameScene`; any other name passes if it can be
    // loaded and is not the zero scene.
    if (const std::optional<Scenes> scene = ParseEnum<Scenes>(sceneName))
        return *scene == Scenes::GameScene;
    return sceneName != SceneLoaderBase::zero_scene && SceneManager::CanLoadScene(sceneName);
}

} // namespace

Task<> BootstrapState::Enter() {
    _stateMachine.Enter<LoadPlayerProgressState>();
    co_return;
}

LoadPlayerProgressState::LoadPlayerProgressState(IRemoteConfigService& remoteConfigService,
                                                 IPlayerProgressService& progressService,
                                                 ISaveLoadService& saveLoadService,
                                                 IGameStateMachine& stateMachine)
    : _remoteConfigService(remoteConfigService),
      _progressService(progressService),
      _saveLoadService(saveLoadService),
      _stateMachine(stateMachine) {}

Task<> LoadPlayerProgressState::Enter() {
    // Without a saved game this is a default `PlayerProgress`. It must be set before the remote
    // values arrive and before `SceneToLoad` reads the scene name.
    _progressService.SetProgress(_saveLoadService.LoadProgress().value_or(PlayerProgress()));
    _progressService.Progress().InitializeFields();
    co_await _remoteConfigService.InitAsync();
    _stateMachine.Enter<LoadLevelState>(SceneToLoad());
}

std::string LoadPlayerProgressState::SceneToLoad() const {
    // The debug name is taken as it is, without the `IsLevel` check.
    if (!GameRunner::DebugSceneName().empty()) return GameRunner::DebugSceneName();

    const std::string& saved = _progressService.Progress().GameData->SceneName;
    if (IsLevel(saved)) return saved;
    Log::Warning("[LoadPlayerProgressState] The saved scene '{}' is no level.", saved);
    return EnumName(Scenes::GameScene);
}

LoadLevelState::LoadLevelState(IFactoryContainer& factoryContainer,
                               ISaveLoadService& saveLoadService, IGameStateMachine& stateMachine,
                               IFadeService& fadeService, IPlayerProgressService& progressService)
    : _factoryContainer(factoryContainer),
      _saveLoadService(saveLoadService),
      _stateMachine(stateMachine),
      _fadeService(fadeService),
      _progressService(progressService) {}

Task<> LoadLevelState::Enter(std::string sceneName) {
    // Saving comes first, while the factories still know the old level's products; `Cleanup` makes
    // them forget these.
    _saveLoadService.SaveProgress();
    EnumerableExtensions::ForEach(_factoryContainer.Factories(), &IFactory::Cleanup);
    co_await _fadeService.Show();

    // Subscribed before the switch, so that no report of this load is missed.
    SceneLoaderBase::OnLoadProgressChange() += {this, &LoadLevelState::OnLoadProgress};
    SceneLoaderBase::SwitchToScene(sceneName, -1);
    for (ISaveProgressReader* reader : _factoryContainer.ProgressReaders())
        reader->LoadProgress(_progressService.Progress());
}

void LoadLevelState::Exit() {
    SceneLoaderBase::OnLoadProgressChange() -= {this, &LoadLevelState::OnLoadProgress};
}

void LoadLevelState::OnLoadProgress(float progress) {
    // Entering the next state calls `Exit` on this one, which unsubscribes, so a later report of 1
    // does not set the level up again.
    if (progress >= 1) _stateMachine.Enter<InitializeLevelState>();
}

Task<> InitializeLevelState::Enter() {
    _stateMachine.Enter<GameSceneLoopState>();
    co_return;
}

GameSceneLoopState::GameSceneLoopState(IStaticDataService& staticDataService,
                                       IGameStateMachine& stateMachine, IGameFactory& gameFactory,
                                       IWindowService& windowService)
    : _staticDataService(staticDataService),
      _stateMachine(stateMachine),
      _gameFactory(gameFactory),
      _windowService(windowService) {}

Task<> GameSceneLoopState::Enter() {
    const SpawnPointData spawn = FirstSpawnPoint();
    const Ref<Character> character =
        co_await _gameFactory.CreateCharacter(spawn.Position, spawn.Rotation);

    const Ref<CameraConnector> cameras = FindObjectOfType<CameraConnector>();
    // An exception ends the chain here: `GameLoopState` is not entered, so the cover stays up.
    if (!cameras) throw MissingReference("The game scene has no CameraConnector.");
    cameras->Initialize(*character);

    co_await CreateHud();
    // Left until the camera and the HUD exist, and still done under the cover.
    character->Initialize();
    _stateMachine.Enter<GameLoopState>();
}

SpawnPointData GameSceneLoopState::FirstSpawnPoint() const {
    const auto& level = _staticDataService.Data()->LevelsDatabase->GetByScene(Scenes::GameScene);
    if (level.SpawnPoints.empty()) throw std::out_of_range("The game scene has no spawn point.");
    return level.SpawnPoints.front();
}

Task<> GameSceneLoopState::CreateHud() {
    // The inventory window is created with this window's transform, so this one has to exist
    // first.
    const Ref<BaseWindow> hud = co_await _windowService.CreateWindow(UIId::Main_Character);
    co_await _windowService.CreateWindow(UIId::Main_Inventory, hud->GetTransform());
}

Task<> GameLoopState::Enter() {
    _fadeService.Hide();
    co_return;
}

} // namespace Game::Scripts::Infrastructure::States
