/*
 * Ties the music to scene loads and adverts. The base `Start` makes the subscriptions, a loaded
 * scene leads to `Play`, which keeps its track in `_music`, and the advert events set the master
 * volume aside in `_volumeBeforeAdvert`. Subclasses supply `Level` and have to call the base
 * `Start` from their own.
 */
#include "game/sounds/scene_music.h"

#include <algorithm>
#include <utility>

#include "game/facades/audio_controller.h"
#include "game/facades/scene_loader.h"
#include "game/sounds/sounds_controller.h"
#include "qor/ads/ads_manager.h"
#include "qor/core/random_utils.h"

namespace Game::Scripts::Sounds {

void SceneMusic::Start() {
    AdsManager::OnInterstitialShown() += {this, &SceneMusic::MuteSound};
    AdsManager::OnRewardedShown() += {this, &SceneMusic::MuteSound};
    AdsManager::OnInterstitialClosed() += {this, &SceneMusic::UseSound};
    AdsManager::OnRewardedClosed() += {this, &SceneMusic::UseSound};
    AdsManager::OnRewardedComplete() += {this, &SceneMusic::UseSound};
    // `Play` is virtual, so the call reaches the override in `PlayMusic` and its black list.
    SceneLoader::OnSceneLoaded() += {this, &SceneMusic::Play};
    DontDestroyOnLoad(GetGameObject());
}

void SceneMusic::Play(Scenes, Scenes) {
    const auto anyTrack = [](const std::string&) { return true; };
    _music = SoundsController::PlayBgMusic(Utils::GetRandomElement(_bgMusic, anyTrack));
    // The fade has to begin from silence.
    _music->SetVolume(0);
    SetFadeVolume();
}

void SceneMusic::SetFadeVolume() {
    if (_music) _music->SetVolume(Level(), fadeSeconds);
}

void SceneMusic::MuteSound() {
    // Only the first mute records the volume; a second one would record the 0 set below.
    if (!_volumeBeforeAdvert) _volumeBeforeAdvert = AudioController::GetVolume();
    AudioController::SetVolume(0, false);
}

void SceneMusic::UseSound() {
    // Taking the value out makes a second end do nothing: after 0.8 is restored, the next call
    // finds none.
    if (const std::optional<float> volume = std::exchange(_volumeBeforeAdvert, std::nullopt))
        AudioController::SetVolume(*volume, false);
}

BgMusicScene::BgMusicScene() {
    _bgMusic = {MUSICSoundNames::Track1, MUSICSoundNames::Track2};
}

void BgMusicScene::Construct(ISceneLoaderService& sceneLoaderService,
                             ISettingService& settingService) {
    _sceneLoaderService = sceneLoaderService;
    _settingService = settingService;
}

void BgMusicScene::Start() {
    SceneMusic::Start();
    // `Level` reads the setting service, so `Construct` must have run by now.
    AudioController::SetVolume(Level(), false);
}

void PlayMusic::Construct(ISceneLoaderService& sceneLoaderService) {
    _sceneLoaderService = sceneLoaderService;
}

void PlayMusic::Start() {
    SceneMusic::Start();
    _sceneLoaderService->OnSwitchToScene() += {this, &PlayMusic::Release};
}

void PlayMusic::Play(Scenes from, Scenes to) {
    Log::Info("Play");
    if (std::ranges::count(_sceneBlackList, to) == 0) SceneMusic::Play(from, to);
}

void PlayMusic::Release(Scenes) {
    SoundsController::ReleaseSound(_music, fadeSeconds);
}

} // namespace Game::Scripts::Sounds
