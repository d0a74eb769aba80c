/*
 * Checks how sounds live, fade, follow a source and wait their turn, from a single effect to a
 * garden full of calling pets. SoundsController hands out sounds, tests configure them through
 * chained calls, and time then passes in steps while the output is captured. Distances are
 * measured from the camera that SetUp creates, so tests place their sources relative to it.
 */
#include "game/sounds/sounds_controller.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/economy/item_types.h"
#include "game/facades/audio_controller.h"
#include "game/sounds/basic_dictor.h"
#include "support/framework_test.h"
#include "support/hearing.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSoundsTest : public Hearing<FrameworkTest> {
protected:
    void SetUp() override {
        Hearing::SetUp();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    }

    static Ref<Transform> At(Vector3 position) {
        Transform& transform = GameObject::Create("Noisy")->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    static std::vector<std::string> Listed(StreamGroup group = StreamGroup::FX) {
        std::vector<std::string> names;
        for (const auto& sound : SoundsController::GetAllSound(group))
            names.push_back(sound->Name());
        return names;
    }

    Ref<Camera> camera;
};

TEST_F(GameSoundsTest, ASoundLeavesTheListAndCompletesOnceHoweverItEnds) {
    // Five ways to end: running out, stopping, release by name, release of the group, and a stop
    // by a name in another case. The wait of 0.6 outlasts the clip of half a second.
    const std::function<void(Sound&)> endings[] = {
        [&](Sound&) { RunFor(0.6); },
        [](Sound& sound) { sound.StopSound(); },
        [](Sound&) { SoundsController::ReleaseSounds("Low"); },
        [](Sound&) { AudioController::Release(StreamGroup::FX); },
        [](Sound&) { AudioController::StopSound("low"); },
    };
    for (const auto& end : endings) {
        int completions = 0;
        // A weak pointer, so that the test does not keep the sound alive and expired() can prove
        // that it was let go.
        const std::weak_ptr<Sound> sound = SoundsController::PlaySound("Low");
        sound.lock()->TrackSource(At({})).OnComplete([&] { ++completions; });
        Sound& kept = *sound.lock(); // By the controller alone.
        // After this call the reference may point to a destroyed sound and must not be used.
        end(kept);

        EXPECT_TRUE(sound.expired());
        // Two more steps would bring out a second completion.
        Step(2);
        EXPECT_EQ(completions, 1);
    }

    ExpectError("Sound [Nothing] not found!");
    // An unknown name still yields an object that takes the chained calls, so callers need no
    // check.
    SoundsController::PlaySound("Nothing")->Loop().SetVolume(0.5f, 1);
    Step(2);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(GameSoundsTest, DistanceCountsOnXAndYOnlyAndFromTheFirstSample) {
    const auto sound = SoundsController::PlaySound("Low");
    sound->Loop();
    const float full = Hear().Level(LowHertz);

    // On x and y the distance is the root of 4.5² + 6² = 7.5; the 100 on z is ignored. That is
    // half of the 15 at which the sound falls silent, and half of 0.8 gives 0.4.
    const Ref<Transform> source = At({4.5f, 6, 100});
    sound->TrackSource(source, 0.8f);
    EXPECT_NEAR(Hear().Level(LowHertz) / full, 0.4, 0.01);
    source->SetPosition({15, 0, 0});
    EXPECT_EQ(Hear().Peak(), 0);

    SoundsController::PlayVoice("High")
        ->SetVolume(0.8f)
        .TrackSource(At({9, 0, 0}))
        .SetMaxHearDistance(8);
    EXPECT_EQ(Listen(0.1).Peak(), 0);

    // A sound whose source is gone has to end by itself, even one that loops.
    Destroy(source->GetGameObject());
    Step(2);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(GameSoundsTest, AFadingReleaseStopsATrackedSound) {
    const auto sound = SoundsController::PlaySound("Low");
    sound->Loop().TrackSource(At({}));
    const float full = Hear().Level(LowHertz);

    sound->Release(1);
    RunFor(0.45);
    // Listens from 0.45 to 0.55, around the middle of the fade. The expected level there is a
    // quarter and not a half, so the fade is not linear.
    EXPECT_NEAR(Listen(0.1).Level(LowHertz) / full, 0.25, 0.04);
    RunFor(0.5);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(GameSoundsTest, ADelayedStartWaitsItsWholeDelayThenCatchesUpInOrder) {
    const auto sound = SoundsController::PlaySoundWithDelay("Low", 0.5f, StreamGroup::FX);
    // Made before the start, these calls are kept and applied in order, so the later volume 0.3
    // wins over 0.9. At speed 4 the Low clip sounds at the pitch of High.
    sound->SetVolume(0.9f).SetSpeed(4).SetVolume(0.3f).Loop();
    // Stopped before its 0.2 seconds are over, so it must not be heard in the 0.45 that follow.
    SoundsController::PlaySoundWithDelay("Low", 0.2f, StreamGroup::FX)->StopSound();

    EXPECT_EQ(Listen(0.45).Peak(), 0);
    RunFor(0.5);
    EXPECT_GT(Hear().Level(HighHertz), 0.01);
    EXPECT_FLOAT_EQ(sound->GetAudioSource()->volume, 0.3f * 0.8f);
}

TEST_F(GameSoundsTest, APingLoopSoundsOnlyWhileItIsPinged) {
    const auto sound = SoundsController::PlaySound("Low");
    sound->Loop(true, 0.3f);
    // The second pass shows that a ping also wakes a loop that has already gone quiet.
    for (int i = 0; i < 2; ++i) {
        sound->Ping();
        EXPECT_GT(Hear().Peak(), 0.05);
        RunFor(0.25);
        EXPECT_EQ(Hear().Peak(), 0);
    }
}

TEST_F(GameSoundsTest, AnyVoiceKeepsItsCooldownAndGivesWayToAVoice) {
    // The cooldown of 5 seconds holds from the beginning: refused at 4.9, allowed at 5.1. After 3
    // more seconds the default refuses again, but a cooldown of 2 passes.
    RunFor(4.9);
    EXPECT_FALSE(SoundsController::PlayAnyVoice("Low"));
    RunFor(0.2);
    EXPECT_TRUE(SoundsController::PlayAnyVoice("Low"));
    RunFor(3);
    EXPECT_FALSE(SoundsController::PlayAnyVoice("Low"));
    EXPECT_TRUE(SoundsController::PlayAnyVoice("Low", 2));

    SoundsController::PlayVoice("High");
    EXPECT_THAT(Listed(StreamGroup::VOICE), ElementsAre("High"));
}

TEST_F(GameSoundsTest, PhrasesWaitTheirTurn) {
    std::vector<int> said;
    for (int i = 0; i < 3; ++i) BasicDictor::SayPhrase("Low", [&, i] { said.push_back(i); });
    // Phrases of half a second end at 0.5 and 1.0, so at 1.2 two callbacks have run and the third
    // phrase is being spoken.
    RunFor(1.2);
    EXPECT_THAT(said, ElementsAre(0, 1));
    EXPECT_THAT(Listed(StreamGroup::VOICE), ElementsAre("Low"));
}

// All 108 cells hold a pet, the gardener stands among them, and the volumes are a new player's.
TEST_F(GameSoundsTest, AFullGardenOfCallingPetsLeavesRoomForTheEffects) {
    for (const StreamGroup group : EnumValues<StreamGroup>())
        AudioController::SetStreamsVolume(group, 0.5f);
    // Takes the strongest of three short windows, since an average over the whole time would
    // understate a brief effect.
    const auto loudestMoment = [&] {
        float loudest = 0;
        for (int i = 0; i < 3; ++i) loudest = std::max(loudest, Listen(0.1).Rms());
        return loudest;
    };
    SoundsController::PlaySound(FXSoundNames::TakeMoney);
    const float effect = loudestMoment();

    camera->GetTransform().SetPosition({14, 4, 0});
    const std::vector<PetType> kinds = EnumValues<PetType>();
    std::vector<std::string> voices;
    for (const PetType kind : kinds) voices.push_back(VOICESoundNames::Find(EnumName(kind)));
    std::erase(voices, "");
    // The calls below pick a voice by i % 16, so another count would break the indexing or leave
    // voices out.
    ASSERT_EQ(voices.size(), 16);

    std::vector<Ref<Transform>> pets;
    std::vector<int> nextCall;
    for (int i = 0; i < 108; ++i) {
        const int column = i % 12, row = i / 12;
        // Twelve columns by nine rows, 2.5 apart. With the camera at x 14 and y 4, a hearing
        // distance of 8 reaches about 6.9 to either side, which takes in the columns from 7.5 to
        // 20. Depth does not count, so 6 × 9 = 54 pets are in earshot.
        pets.push_back(At({column * 2.5f, 0, row * 2.5f}));
        nextCall.push_back(Random::Range(0, 210));
    }
    size_t mostVoices = 0;
    for (int frame = 0; frame < 600; ++frame, Step()) {
        for (size_t i = 0; i < pets.size(); ++i) {
            // Equality is enough, because the next call is set at least 120 frames ahead and
            // cannot be passed over.
            if (frame != nextCall[i]) continue;
            nextCall[i] += Random::Range(120, 300);
            SoundsController::PlayVoice(voices[i % 16])->TrackSource(pets[i]).SetMaxHearDistance(8);
        }
        mostVoices = std::max(mostVoices, Static<AudioOutput>().VoiceCount());
    }
    const Heard garden = TakeHeard();

    // The pets must be audible, yet stay clearly below the effect measured before.
    EXPECT_GT(garden.Rms(), effect / 10);
    EXPECT_LT(garden.Rms(), effect / 1.4f);
    EXPECT_LT(garden.Peak(), 0.5);
    EXPECT_LT(mostVoices, AudioOutput::maxVoices / 2);
    // A pet calls at least twice in 600 frames, which makes 216 calls or more. Fewer than 60
    // components means that they are reused or removed rather than piling up.
    EXPECT_LT(AudioController::GetGroup(StreamGroup::VOICE).Holder()->Components().size(), 60);
}

} // namespace
} // namespace Game::Scripts
