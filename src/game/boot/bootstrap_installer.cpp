/*
 * Wires up the game's services and sets the game going. `InstallBindings` fills the container
 * group by group, offers this installer as the coroutine runner and declares the signals.
 * `Initialize` then gives the state machine its factory, enters the first state and loads the
 * static data. Pausing and quitting save through the same container, so the bindings have to be in
 * place before any of the other methods run.
 */
#include "game/boot/bootstrap_installer.h"

#include "engine/device/player_prefs.h"
#include "engine/device/screen.h"
#include "engine/inject/container.h"
#include "game/boot/scene_loader_service.h"
#include "game/boot/state_factory.h"
#include "game/camera/camera_controller_service.h"
#include "game/camera/camera_look_service.h"
#include "game/economy/collected_service.h"
#include "game/economy/egg_service.h"
#include "game/economy/first_start_service.h"
#include "game/economy/offline_earning_service.h"
#include "game/economy/place_cell_service.h"
#include "game/garden/inventory_item_factory.h"
#include "game/input/input_service.h"
#include "game/input/mobile_input_source.h"
#include "game/input/standalone_input_source.h"
#include "game/offers/ad_break_service.h"
#include "game/offers/offer_service.h"
#include "game/offers/rate_me_service.h"
#include "game/progress/play_time_service.h"
#include "game/progress/setting_service.h"
#include "game/toolbox/icon_provide.h"
#include "game/tutorial/tutorial_service.h"
#include "qor/dev_menu/hidden_information.h"

namespace Game::Scripts::Infrastructure::Installers {
namespace {

// The order of the bindings is the order in which services are made, initialized and ticked.

void BindInfrastructure(Container& container) {
    // `NonLazy` is for services that have to exist even if nobody resolves them.
    container.Bind<TimeTrackService, ITimeTrackService>().NonLazy();
    container.Bind<AdBreakService, IAdBreakService>().NonLazy();
    container.Bind<RateMeService, IRateMeService>().NonLazy();
    container.Bind<FadeService, IFadeService>().NonLazy();
    container.Bind<PlayTimeService, IPlayTimeService>().NonLazy();
    container.Bind<WindowService, IWindowService>().NonLazy();
    container.Bind<StateFactory, IStateFactory>();
    container.Bind<GameStateMachine, IGameStateMachine>();
    container.Bind<SaveLoadService, ISaveLoadService>();
    container.Bind<ProgressService, IPlayerProgressService>();
    container.Bind<SceneLoaderService, ISceneLoaderService>();
    container.Bind<RandomService, IRandomService>();
    container.Bind<SendAnalyticsService, ISendAnalyticsService>();
    container.Bind<RemoteConfigService, IRemoteConfigService>();
    container.Bind<RemoteApplier, IRemoteConfigApplier>();
}

void BindAssets(Container& container) {
    container.Bind<AssetProvider, IAssetProvider>();
    container.Bind<StaticDataService, IStaticDataService>();
    // Needs the binding just above. It is handed the service itself, before `Initialize` calls
    // `LoadAll` on it.
    IconProvide::Initialize(container.Resolve<IStaticDataService>());
}

void BindInput(Container& container) {
    // Both sources go by `IInputSource`, so that interface alone does not single one out; only the
    // touch source is also an `IMobileInputFeeder`.
    container.Bind<MobileInputSource, IInputSource, IMobileInputFeeder>();
    container.Bind<StandaloneInputSource, IInputSource>();
    container.Bind<AdaptiveInputService, IInputService>();
    container.Bind<AdaptiveCameraLookService, ICameraLookService>();
    container.Bind<CameraControllerService, ICameraControllerService>();
}

void BindFactories(Container& container) {
    container.Bind<FactoryContainer, IFactoryContainer>();
    container.Bind<CharacterService, ICharacterService>();
    container.Bind<UiFactory, IUiFactory>();
    container.Bind<InventoryItemFactory, IInventoryItemFactory>();
    container.Bind<GameFactory, IGameFactory>();
}

void BindGameplay(Container& container) {
    // Moving a line here moves the service's turn, both at initialization and in each tick:
    // settings come first, and the first start comes after the inventory, cells and eggs.
    container.Bind<SettingService, ISettingService>().NonLazy();
    container.Bind<TutorialService, ITutorialService>().NonLazy();
    container.Bind<InventoryService, IInventoryService>().NonLazy();
    container.Bind<CollectedService, ICollectedService>().NonLazy();
    container.Bind<OfferService, IOfferService>().NonLazy();
    container.Bind<HotbarService, IHotbarService>().NonLazy();
    container.Bind<OfflineEarningService, IOfflineEarningService>().NonLazy();
    container.Bind<PlaceCellService, IPlaceCellService>().NonLazy();
    container.Bind<GardenCellService, IGardenCellService>().NonLazy();
    container.Bind<EggService, IEggService>().NonLazy();
    container.Bind<ConveyorService, IConveyorService>().NonLazy();
    container.Bind<FirstStartService, IFirstStartService>().NonLazy();
}

void DeclareSignals(SignalBus& signalBus) {
    signalBus.DeclareSignal<UpdateInventorySignal>();
    signalBus.DeclareSignal<TimeTrackCompletedSignal>();
}

/// A phone may end a paused game without another word, so this goes all the way to the disk.
void SaveNow(Container& container) {
    // Progress is handed over before the flush; the other way round, the disk could be left with
    // the state from before this save.
    container.Resolve<ISaveLoadService>().SaveProgress();
    PlayerPrefs::Save();
}

/// A level that is merely loaded has no gardener and no HUD: the state chain has to set it up.
bool ReturnFromHiddenMenu(const std::string& sceneName) {
    // Other scenes are declined: false tells the caller that no switch was started here.
    if (sceneName != EnumName(Scenes::GameScene)) return false;
    // A free function has no installer at hand, so the container comes from the static accessor.
    Installer::GetContainer().Resolve<ISceneLoaderService>().SwitchToScene(Scenes::GameScene);
    return true;
}

} // namespace

void BootstrapInstaller::InstallBindings() {
    Container& container = GetContainer();
    container.Bind<SignalBus>();
    // Binds this existing component rather than a new object, so whoever asks for an
    // `ICoroutineRunner` gets the installer.
    container.BindInstance<BootstrapInstaller, ICoroutineRunner>(*this);
    BindInfrastructure(container);
    BindAssets(container);
    BindInput(container);
    BindFactories(container);
    BindGameplay(container);
    // Resolving the bus relies on its binding at the top of this method.
    DeclareSignals(container.Resolve<SignalBus>());
    Screen::SetSleepTimeout(Screen::NeverSleep);
}

void BootstrapInstaller::Initialize() {
    Container& container = GetContainer();
    auto& stateMachine = container.Resolve<IGameStateMachine>();
    // The factory has to be there before the first `Enter`, which needs a state to go into.
    stateMachine.Initialize(container.Resolve<IStateFactory>());
    HiddenInformation::SetSceneReturn({this, &ReturnFromHiddenMenu});

    // This returns with the progress loaded and the cover fading in. Remote values have been
    // offered by then, before there is anything to take them, so the authored values stand.
    stateMachine.Enter<BootstrapState>();
    // Loading ahead of `Enter` would give the remote values something to land on, and the authored
    // ones might no longer stand.
    container.Resolve<IStaticDataService>().LoadAll();
}

// Services that hold only the interface get their routines run by this component; the routine is
// moved in, not copied.
Coroutine BootstrapInstaller::StartCoroutine(Routine routine) {
    return Component::StartCoroutine(std::move(routine));
}

void BootstrapInstaller::OnApplicationPause(bool paused) {
    // Coming back from a pause also calls this, with false, and needs no save.
    if (paused) SaveNow(GetContainer());
}

void BootstrapInstaller::OnApplicationQuit() {
    // Saves again, since quitting need not be preceded by a pause.
    SaveNow(GetContainer());
}

} // namespace Game::Scripts::Infrastructure::Installers
