#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boot/scene_loader_service.h"
#include "game/progress/setting_service.h"
#include "game/sounds/sound.h"

namespace Game::Scripts::Sounds {

/// Fades in a random track whenever a scene has loaded, and silences all sound while a full-screen
/// advert shows. It outlasts scene loads, and its subscriptions end with it.
class SceneMusic : public Component {
public:
    CLASS_FIELDS(SceneMusic, Component, _bgMusic);

    /// Throws when there are no tracks.
    virtual void Play(Scenes from, Scenes to);
    /// Fades the current track to `Level`.
    void SetFadeVolume();

    /// For an advert: these silence the master volume, and bring back the one from before, without
    /// saving either. A player's own silence outlasts the advert.
    void MuteSound();
    void UseSound();

protected:
    static constexpr float fadeSeconds = 1;

    void Start() override;
    /// The volume of a track that has faded in.
    virtual float Level() const = 0;

    std::vector<std::string> _bgMusic;
    std::shared_ptr<Sound> _music;
    /// Kept from the start of an advert until its end, which may be announced twice.
    std::optional<float> _volumeBeforeAdvert;
};

/// Scene music that follows the player's music setting. At the start that goes for the master
/// volume too, so the setting also scales the effects.
class BgMusicScene : public SceneMusic {
public:
    CLASS_FIELDS(BgMusicScene, SceneMusic);

    BgMusicScene();
    void Construct(ISceneLoaderService& sceneLoaderService, ISettingService& settingService);

private:
    void Start() override;
    float Level() const override { return _settingService->GetMusicVolume(); }

    Ref<ISceneLoaderService> _sceneLoaderService;
    Ref<ISettingService> _settingService;
};

/// Scene music that fades out when a switch begins, and leaves some scenes without any.
class PlayMusic : public SceneMusic {
public:
    /// Nothing reads it: how loud the music is depends on its group.
    static constexpr float MusicVolume = 0.2f;
    CLASS_FIELDS(PlayMusic, SceneMusic, _sceneBlackList);

    void Construct(ISceneLoaderService& sceneLoaderService);

    void Play(Scenes from, Scenes to) override;
    void Release(Scenes scene);

private:
    void Start() override;
    float Level() const override { return 1; }

    std::vector<Scenes> _sceneBlackList;
    Ref<ISceneLoaderService> _sceneLoaderService;
};

} // namespace Game::Scripts::Sounds
