/*
 * Plays tones through the controller's groups and measures the mixed output at two frequencies, so
 * that one group's loudness can be told from another's. What is heard is the product of the
 * sound's own volume, its group's volume and scale, and the master volume, while mutes on the
 * group and on the sound act independently. Other tests cover which settings are saved, how stop
 * requests spread, and what a scene change does to running and new sounds.
 */
#include "engine/core/time.h"
#include "engine/device/player_prefs.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_core_bridge.h"
#include "qor/core/ads_interop.h"
#include "qor/scenes/scene_loader_base.h"
#include "support/framework_test.h"
#include "support/hearing.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Controller = AudioControllerBase;

class AudioGroupsTest : public Hearing<FrameworkTest> {
protected:
    static AudioStreamContainer& Fx() { return *Controller::GetGroup(AudioGroupSettings::FX); }
    static AudioStreamContainer& Music() {
        return *Controller::GetGroup(AudioGroupSettings::MUSIC);
    }
};

TEST_F(AudioGroupsTest, OwnGroupAndMasterVolumesAreHeardMultiplied) {
    const PlayingSound sound = Controller::Play("Low").LikeVoice().Loop(true).Start();
    const float full = Hear().Level(LowHertz);
    sound.Stop();

    Controller::PlayMusic("Low");
    Controller::Play("High").Loop(true).Start();
    const Heard before = Hear();
    EXPECT_NEAR(before.Level(LowHertz) / full, 0.3, 0.01);

    Controller::SetMusicVolume(0.5f, false);
    Controller::SetVolume(0.8f, false);
    Music().GetPlaying("low")->Volume(0.5f);
    const Heard after = Hear();
    // Group 0.5, master 0.8 and own 0.5 multiply to 0.2. The effect takes the master change alone,
    // hence 0.8.
    EXPECT_NEAR(after.Level(LowHertz) / before.Level(LowHertz), 0.2, 0.01);
    EXPECT_NEAR(after.Level(HighHertz) / before.Level(HighHertz), 0.8, 0.01);
}

TEST_F(AudioGroupsTest, MutingSilencesOneGroupAndLeavesASoundsOwnMute) {
    Controller::PlayMusic("Low");
    const PlayingSound effect = Controller::Play("High").Loop(true).Start();

    Fx().Mute(true, false);
    const Heard muted = Hear();
    EXPECT_LT(muted.Level(HighHertz), 0.0005);
    EXPECT_GT(muted.Level(LowHertz), 0.02);

    // The sound is muted while its group is muted too, so lifting the group's mute must leave it
    // silent until its own is lifted.
    effect.Mute(true);
    Fx().Mute(false, false);
    EXPECT_LT(Hear().Level(HighHertz), 0.0005);
    effect.Mute(false);
    EXPECT_GT(Hear().Level(HighHertz), 0.02);

    Controller::MuteAllStreams(true, false);
    EXPECT_EQ(Hear().Peak(), 0);
    EXPECT_FALSE(Controller::IsEnabledSounds());
}

TEST_F(AudioGroupsTest, OnlyWhatIsSavedOutlastsTheRun) {
    // A volume this close to zero counts as muted for adverts once it is saved, not while it is
    // temporary.
    Controller::SetVolume(0.005f, false);
    EXPECT_FALSE(AdsInterop::muteSounds());
    Controller::SetVolume(0.005f, true);
    EXPECT_TRUE(AdsInterop::muteSounds());
    Fx().Mute(true, true);
    Fx().SetVolume(0.25f, false);
    Music().Mute(true, false);
    // The target is saved at once although the fade takes 10 seconds: the restart comes straight
    // after and still finds 0.5.
    Music().SetVolume(0.5f, 10, true);

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("qorgroupmutedFX"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("qorgroupvolumeMUSIC"), 0.5f);
    EXPECT_EQ(Controller::GetVolume(), 0.005f);
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_TRUE(Fx().IsMuted());
    EXPECT_EQ(Fx().Volume(), 1);
    EXPECT_FALSE(Music().IsMuted());
    EXPECT_EQ(Music().Volume(), 0.5f);
}

TEST_F(AudioGroupsTest, AGroupFadeIsHeardInFiveStepsEvenWhileTimeStands) {
    Controller::Play("Low").Loop(true).Start();
    const float full = Hear().Level(LowHertz);
    int changes = 0;
    Fx().OnGroupVolumeChanged += [&](float) { ++changes; };
    Time::SetTimeScale(0);

    // Five steps of 0.2 over one second. The first is already expected at the first hearing; the
    // loop then waits for the next change, except after zero, where none follows.
    Fx().SetVolume(0, 1, false);
    for (const float expected : {0.8f, 0.6f, 0.4f, 0.2f, 0.0f}) {
        EXPECT_NEAR(Hear().Level(LowHertz) / full, expected, 0.01);
        ASSERT_TRUE(RunUntil([&, seen = changes] { return changes > seen || expected == 0; }, 0.1));
    }
    RunFor(1);
    EXPECT_EQ(changes, 5);
}

TEST_F(AudioGroupsTest, AVolumeHandlerFindsTheSourcesChangedAndTheGroupNotYet) {
    const PlayingSound sound = Controller::Play("Low").Loop(true).Start();
    Ref<AudioSource> source;
    ASSERT_TRUE(sound.TryGetSource(source));
    std::vector<float> seen;
    Fx().OnGroupVolumeChanged += [&](float scaled) {
        seen = {scaled, Fx().Volume(), source->volume};
    };

    Fx().SetVolume(0.5f);
    // The new group volume 0.5 times the group's scale 0.8 gives 0.4. Inside the handler the
    // source already has it, while Volume() still answers the old 1.
    EXPECT_THAT(seen, ElementsAre(FloatEq(0.4f), 1, FloatEq(0.4f)));
    EXPECT_EQ(Fx().Volume(), 0.5f);
}

TEST_F(AudioGroupsTest, StoppingReachesEveryStreamAndOutsidePlayers) {
    const Ref<GameObject> owner = GameObject::Create("Owner");
    const PlayingSound first = Controller::Play("Low").Start(owner->AddComponent<AudioSource>());
    const PlayingSound second = Controller::Play("Low").Start(owner->AddComponent<AudioSource>());
    const PlayingSound sequence = Controller::Play({"Low", "High"}).Start();
    Ref<AudioSource> source;
    EXPECT_FALSE(first.TryGetSource(source));
    EXPECT_TRUE(sequence.TryGetSource(source));
    // The sequence is playing "Low" now, so "High" is found when its queued clips count too. Case
    // does not matter.
    EXPECT_FALSE(Controller::IsSoundPlaying("HIGH", false));
    EXPECT_TRUE(Controller::IsSoundPlaying("HIGH", true));

    Fx().OnStopSound += [](std::string_view, int&) { throw std::runtime_error("careless"); };
    Fx().OnStopSound += [](std::string_view, int& count) { count += 10; };
    ExpectError("Audio group FX");
    // The throwing handler is logged and does not keep the next one from running: one stopped
    // sequence plus 10 makes 11.
    EXPECT_EQ(Controller::StopSound("high"), 11);

    Fx().StopSounds(0);
    EXPECT_FALSE(first.IsPlaying() || second.IsPlaying());
    EXPECT_EQ(Hear().Peak(), 0);
}

TEST_F(AudioGroupsTest, FadingOutAGroupSparesTheNextSoundOnAnIdleStream) {
    Controller::Play("Low").Start().Stop();
    // The stream is idle, so the fade must find nothing to act on. The next sound reuses that
    // stream, as the single source shows, and would fall silent if the stop still applied.
    Fx().StopSounds(1);
    const PlayingSound next = Controller::Play("High").Start();
    RunFor(0.3);

    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(next.Volume(), 1);
    EXPECT_EQ(Fx().Holder()->GetComponents<AudioSource>().size(), 1);
}

TEST_F(AudioGroupsTest, ASoloGroupStopsTheOthersUnlessTheyAreAwaited) {
    const PlayingSound plain = Controller::PlayMusic("Low");
    const PlayingSound awaited = Controller::Play("High").LikeMusic().OnComplete([] {}).Start();
    EXPECT_FALSE(plain.IsPlaying());

    // A completion callback makes the sound awaited, so a later solo sound cannot stop it and an
    // error is logged instead.
    ExpectError("[MUSIC] Sound High cannot be stopped due to SOLO playback");
    Controller::PlayMusic("Low");
    EXPECT_TRUE(awaited.IsPlaying());
}

TEST_F(AudioGroupsTest, PitchFollowsTheTimeScaleOnRequest) {
    Controller::Play("Low").Start();
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    Time::SetTimeScale(4);
    Step(2);
    // Played four times as fast, the low tone is heard at the high frequency.
    EXPECT_GT(Listen(0.05).Level(HighHertz), 0.05);
}

TEST_F(AudioGroupsTest, ATransitionStopsAllButMusicAndBarsNewSoundsForAWhile) {
    WriteAsset("Scenes/Next.json", "{}");
    const PlayingSound music = Controller::PlayMusic("Low");
    const PlayingSound effect = Controller::Play("High").Loop(true).Start();
    int stops = 0;
    int completions = 0;
    SceneLoaderBase::OnScreenObscured() += [&] {
        EXPECT_FALSE(effect.IsPlaying());
        const PlayingSound barred = Controller::Play("High")
                                        .OnStop([&] { ++stops; })
                                        .OnComplete([&] { ++completions; })
                                        .Start();
        EXPECT_FALSE(barred.IsPlaying());
        // The barred request still counts as pending for a coroutine. Its stop is reported more
        // than 0.9 seconds later, without a completion.
        EXPECT_TRUE(barred.MoveNext());
    };

    SceneLoaderBase::SwitchToScene("Next");
    ASSERT_TRUE(RunUntil([&] { return !effect.IsPlaying(); }));
    RunFor(0.9);
    EXPECT_EQ(stops, 0);
    ASSERT_TRUE(RunUntil([&] { return stops == 1 && !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Controller::Play("High").Start().IsPlaying());
}

} // namespace
} // namespace Qor
