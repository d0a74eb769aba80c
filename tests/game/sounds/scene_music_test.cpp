/*
 * Checks the music that scenes start, its fades across a scene change, and the silence during
 * adverts. Tests boot the shipped menu scene or one with a different music component, wait for the
 * garden, and then judge by the names in the music group and by the sound captured from the audio
 * output. Adverts are played by invoking the events of AdsManager directly, so no real advert is
 * needed.
 */
#include "game/sounds/scene_music.h"

#include "engine/audio/audio_listener.h"
#include "engine/inject/installer.h"
#include "engine/scene/scene_manager.h"
#include "game/facades/audio_controller.h"
#include "game/facades/scene_loader.h"
#include "game/sounds/sounds_controller.h"
#include "qor/ads/ads_manager.h"
#include "support/game_test.h"
#include "support/hearing.h"

namespace Game::Scripts {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneMusicTest : public Hearing<GameTest> {
protected:
    template <class Service>
    static Service& Get() {
        return Installer::GetContainer().Resolve<Service>();
    }

    void EnterGarden() {
        // Waits in two stages, since the scene can already be the current one while the level is
        // still loading.
        ASSERT_TRUE(RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::GameScene; }));
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoadingLevel(); }));
    }

    /// Starts again with this component in place of the shipped one.
    void RebootWithMusic(const std::string& component) {
        // The component is passed as a name with its fields, without outer braces, because it is
        // pasted into an object. BootstrapInstaller stays in the scene to set up the services.
        WriteAsset("Scenes/MainMenu.json",
                   R"({"children": [{"components": {"BootstrapInstaller": {}}},
                                               {"components": {)" +
                       component + "}}]}");
        Restart();
        // The restart begins a new run, so capture has to be opened again before the test can hear
        // it.
        Static<AudioOutput>().OpenLoopback();
    }

    static std::vector<std::string> Music() {
        std::vector<std::string> names;
        for (const auto& sound : SoundsController::GetAllSound(StreamGroup::MUSIC))
            names.push_back(sound->Name());
        return names;
    }
};

TEST_F(SceneMusicTest, TheGardenHasOneTrackAndOneListenerAndAdvertsSilenceEverything) {
    EnterGarden();
    RunFor(2);
    EXPECT_THAT(Music(), ElementsAre(AnyOf("track1", "track2")));
    EXPECT_EQ(FindObjectsOfType<AudioListener>().size(), 1);
    EXPECT_GT(Hear().Rms(), 0.005);

    // Holds references, so Invoke reaches the real events and their subscribers and not copies.
    const std::pair<SafeEvent<Action<>>&, SafeEvent<Action<>>&> adverts[] = {
        {AdsManager::OnInterstitialShown(), AdsManager::OnInterstitialClosed()},
        {AdsManager::OnRewardedShown(), AdsManager::OnRewardedClosed()},
    };
    for (const auto& [shown, closed] : adverts) {
        shown.Invoke();
        // An effect started during the advert must stay unheard too, not just the music that was
        // already playing.
        SoundsController::PlaySound(FXSoundNames::TakeMoney);
        EXPECT_EQ(Hear().Peak(), 0);
        closed.Invoke();
        EXPECT_GT(Hear().Rms(), 0.005);
    }
}

TEST_F(SceneMusicTest, ASwitchFadesTheTrackOutAndTheNextSceneFadesItsOwnIn) {
    RebootWithMusic(R"("PlayMusic": {"bgMusic": ["Low"]})");
    EnterGarden();
    RunFor(1.1);
    // Taken once the fade-in is over, as the measure for the levels below.
    const float full = Hear().Level(LowHertz);
    // Keeps the old sound alive after it leaves the list, so that its end can still be observed.
    const auto first = SoundsController::GetAllSound(StreamGroup::MUSIC).at(0);

    Get<ISceneLoaderService>().RestartScene();
    RunFor(0.3);
    EXPECT_LT(Listen(0.1).Level(LowHertz), 0.6 * full);
    // Waits until the old track has stopped and a new one is listed. The level right after that
    // must be low, which shows that the new track fades in and does not start at full strength.
    ASSERT_TRUE(RunUntil([&] { return !first->IsPlaying() && !Music().empty(); }));
    EXPECT_LT(Hear().Level(LowHertz), 0.4 * full);
    RunFor(2);
    EXPECT_NEAR(Hear().Level(LowHertz), full, 0.02 * full);
    EXPECT_THAT(Music(), ElementsAre("Low"));
}

TEST_F(SceneMusicTest, ABlackListedSceneStaysWithoutMusic) {
    RebootWithMusic(R"("PlayMusic": {"bgMusic": ["Low"], "sceneBlackList": ["GameScene"]})");
    EnterGarden();
    // The same wait after which the test above takes its full level, so an empty list does not
    // come from looking too early.
    RunFor(1.1);
    EXPECT_THAT(Music(), IsEmpty());
}

TEST_F(SceneMusicTest, BgMusicSceneStartsTheMasterVolumeAtTheMusicSetting) {
    RebootWithMusic(R"("BgMusicScene": {})");
    EnterGarden();
    EXPECT_EQ(AudioController::GetVolume(), 0.5f);
    EXPECT_THAT(Music(), ElementsAre(AnyOf("track1", "track2")));

    AdsManager::OnRewardedShown().Invoke();
    EXPECT_TRUE(AudioController::IsMuted());
    // Changed in the middle of the advert on purpose: the end must bring back the 0.5 from before
    // it, not the new setting 0.25.
    Get<ISettingService>().SetMusicVolume(0.25f);
    AdsManager::OnRewardedComplete().Invoke();
    EXPECT_EQ(AudioController::GetVolume(), 0.5f);
}

TEST_F(SceneMusicTest, AnAdvertGivesBackTheMasterVolumeOfBeforeItEvenASilence) {
    AudioController::Mute(true, true); // As the sound toggle does.
    // The mute has to outlast the restart, or the check below ends the test.
    Restart();
    EnterGarden();
    ASSERT_TRUE(AudioController::IsMuted());

    struct Advert {
        SafeEvent<Action<>>& shown;
        // Pointers, because a vector cannot hold references.
        std::vector<SafeEvent<Action<>>*> ends; ///< A rewarded advert completes, then closes.
    };
    const Advert adverts[] = {
        {AdsManager::OnInterstitialShown(), {&AdsManager::OnInterstitialClosed()}},
        {AdsManager::OnRewardedShown(),
         {&AdsManager::OnRewardedComplete(), &AdsManager::OnRewardedClosed()}},
    };
    // 0 is the hard case: the volume from before is itself a silence and must not be taken for a
    // missing value. With 0.6, the close that follows a completed rewarded advert must leave the
    // restored volume as it is.
    for (const float before : {0.0f, 0.6f}) {
        AudioController::SetVolume(before, false);
        for (const Advert& advert : adverts) {
            advert.shown.Invoke();
            EXPECT_TRUE(AudioController::IsMuted());
            for (SafeEvent<Action<>>* end : advert.ends) {
                end->Invoke();
                EXPECT_EQ(AudioController::GetVolume(), before);
            }
        }
    }
}

} // namespace
} // namespace Game::Scripts
