#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"
#include "support/hearing.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<AudioSource> Playing(const std::string& name, bool loop = true) {
    const Ref<AudioSource> source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>("Sounds/NonLanguage/" + name));
    source->loop = loop;
    source->Play();
    return source;
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, SourcesKeepRealTimeWithNoDevice) {
    Time::SetTimeScale(0);
    const auto once = Playing("Low", false);
    const auto fast = Playing("High");
    fast->pitch = 2;

    RunFor(0.4);
    EXPECT_NEAR(once->Time(), 0.4, 0.02);
    EXPECT_NEAR(fast->Time(), 0.3, 0.04);
    EXPECT_THAT(Static<AudioOutput>().PlayingClipNames(), ElementsAre("High", "Low"));

    RunFor(0.15);
    EXPECT_TRUE(once->IsStopped());
    fast->GetGameObject().SetActive(false);
    EXPECT_THAT(Static<AudioOutput>().PlayingClipNames(), IsEmpty());
}

TEST_F(SilentAudioTest, ABrokenClipIsLoggedOnceAndNeverPlays) {
    WriteAsset("Sounds/NonLanguage/Broken.ogg", "OggS and then nonsense");
    ExpectError("Broken.ogg");

    EXPECT_TRUE(Playing("Broken")->IsStopped());
    EXPECT_EQ(Playing("Broken")->Clip()->Length(), 0);
    EXPECT_EQ(Logged("Broken.ogg"), 1);
}

using MixedAudioTest = Hearing<EngineTest>;

TEST_F(MixedAudioTest, VolumesMultiplyAndPitchIsHeard) {
    const auto source = Playing("Low");
    const float full = Hear().Level(LowHertz);
    ASSERT_GT(full, 0.05);

    source->volume = 0.5f;
    source->mixerGroup = Resources::Create<AudioMixerGroup>();
    source->mixerGroup->volume = 0.8f;
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Hear().Level(LowHertz) / full, 0.2, 0.01);

    source->pitch = 4;
    EXPECT_NEAR(Hear().Level(HighHertz) / full, 0.2, 0.01);

    source->volume = NAN;
    EXPECT_EQ(Hear().Peak(), 0);
}

TEST_F(MixedAudioTest, PausesHoldThePositionAndMuteDoesNot) {
    const auto held = Playing("Low", false);
    const auto click = Playing("High");
    click->ignoreListenerPause = true;
    RunFor(0.1);

    AudioListener::SetPause(true);
    const Heard paused = Hear();
    EXPECT_LT(paused.Level(LowHertz), 0.001);
    EXPECT_GT(paused.Level(HighHertz), 0.05);

    AudioListener::SetPause(false);
    held->Pause();
    RunFor(1);
    EXPECT_NEAR(held->Time(), 0.1, 0.02);

    held->UnPause();
    held->mute = true;
    EXPECT_LT(Hear().Level(LowHertz), 0.001);
    held->mute = false;
    EXPECT_GT(Hear().Level(LowHertz), 0.05);
    RunFor(0.2);
    EXPECT_TRUE(held->IsStopped());
}

TEST_F(MixedAudioTest, CuttingASoundOffDoesNotClick) {
    const Ref<AudioSource> source = Playing("Low");
    source->SetTime(0.3006f); // Every third frame then ends on a crest of the wave.
    Step();
    const float steady = Hear().LargestStep();

    TakeHeard();
    Step(3);
    AudioListener::SetPause(true);
    Step(3);
    AudioListener::SetPause(false);
    Step(3);
    source->Stop();
    Step(3);
    EXPECT_LT(TakeHeard().LargestStep(), steady * 1.5f);
}

TEST_F(MixedAudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    const auto source = Playing("Low");
    source->spatial = true;
    source->GetTransform().SetPosition({-2, 0, 0});
    const Heard near = Hear();
    EXPECT_GT(std::ranges::max(near.left), 2 * std::ranges::max(near.right));

    source->GetTransform().SetPosition({-4, 0, 0});
    EXPECT_NEAR(Hear().Rms() / near.Rms(), 0.5, 0.02);
}

TEST_F(MixedAudioTest, TheLoudestSourcesGetTheVoices) {
    for (int i = 0; i < 300; ++i) Playing("Low")->volume = 0.001f;
    Step();
    Playing("High");

    EXPECT_GT(Hear().Level(HighHertz), 0.05);
    EXPECT_EQ(Static<AudioOutput>().VoiceCount(), AudioOutput::maxVoices);
}

// The join is as smooth as the music around it: a gap or a jump would be the largest step of all.
TEST_F(MixedAudioTest, ShippedLoopsJoinWithoutAClick) {
    for (const char* name : {"track1", "track2"}) {
        const auto music = Playing(name);
        EXPECT_GE(music->Clip()->Length(), 30) << name;
        music->SetTime(music->Clip()->Length() - 1);
        const Heard heard = Listen(2);
        music->Stop();
        Step(6);

        const auto join = heard.left.begin() + 44100;
        const Heard before{.left = {join - 20000, join - 20}};
        const Heard across{.left = {join - 20, join + 20}};
        EXPECT_LE(across.LargestStep(), before.LargestStep()) << name;
        const Heard after{.left = {join, heard.left.end()}};
        EXPECT_GT(after.Rms(), 0.02) << name;
    }
}

} // namespace
} // namespace Engine
