/*
 * Follows a play request from its building, through its start, to the handle that controls the
 * running sound. Settings chained before the start shape the request; later changes reach the
 * running sound or are refused with an error. Callbacks and a waiting coroutine write into one
 * event list, which pins down their order. The test clips last half a second, and the transcripts
 * and time checks rely on that.
 */
#include "engine/device/device.h"
#include "qor/audio/audio_controller_base.h"
#include "support/framework_test.h"
#include "support/hearing.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Controller = AudioControllerBase;

class PlayRequestTest : public Hearing<FrameworkTest> {
protected:
    /// What is heard, a letter for each half second: L, H, or a dot for silence.
    std::string Transcribe(int halves) {
        std::string letters;
        for (int i = 0; i < halves; ++i) {
            // Each turn takes 0.3 + 0.1 + 0.1 seconds and listens from 0.3 to 0.4, clear of the
            // clip edges at the half-second marks.
            RunFor(0.3);
            const Heard heard = Listen(0.1);
            letters += heard.Level(LowHertz) > 0.02    ? 'L'
                       : heard.Level(HighHertz) > 0.02 ? 'H'
                                                       : '.';
            RunFor(0.1);
        }
        return letters;
    }

    Action<> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    // Takes the handle by value, because the coroutine outlives the call that started it.
    Routine NoteWhenOver(PlayingSound sound) {
        co_yield sound;
        events.emplace_back("resumed");
    }

    std::vector<std::string> events;
};

TEST_F(PlayRequestTest, ASequenceIsHeardInOrderWithItsPausesAndCompletesOnce) {
    ExpectError("Sound [Nothing] not found!");
    AudioHandler request = Controller::Play({"Low", "||0.5", "Nothing", "||soon", "High", "||1"});
    // Three intervals remain: 0 before "Low", 0.5 before "High" and 1 at the end. The unknown clip
    // and "||soon", which is no number, add nothing.
    EXPECT_THAT(request.Settings().intervals, ElementsAre(0, 0.5, 1));
    EXPECT_NEAR(request.CalculateFullLength(), 1.6, 0.05);
    const PlayingSound sound = request.OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    const Object owner;
    Coroutine::Start(NoteWhenOver(sound), owner);

    EXPECT_EQ(Transcribe(4), "L.H.");
    EXPECT_THAT(events, IsEmpty());
    RunFor(0.7);
    EXPECT_THAT(events, ElementsAre("stop", "complete", "resumed"));
}

TEST_F(PlayRequestTest, RepeatsAreCountedAndEndlessOnesCanBeEnded) {
    Controller::Play("Low").Loops(3).OnComplete(Note("three")).Start();
    EXPECT_EQ(Transcribe(4), "LLL.");

    const PlayingSound sequence = Controller::Play({"Low", "High"}).Loop(true).Start();
    EXPECT_EQ(Transcribe(3), "LHL");
    EXPECT_TRUE(sequence.Loop());
    // Ending the loop lets the current round finish, so "High" is still heard.
    sequence.Loop(false);
    EXPECT_EQ(Transcribe(2), "H.");

    const PlayingSound single =
        Controller::Play("High").Start().OnComplete(Note("single")).Loop(true);
    EXPECT_EQ(Transcribe(2), "HH");
    ExpectError("Set repetitions not supported for started single play");
    // Refused with an error, yet the sound no longer repeats: it completes within 0.6 seconds.
    single.Loops(2);
    RunFor(0.6);
    EXPECT_THAT(events, ElementsAre("three", "single"));
}

TEST_F(PlayRequestTest, AnEndlessSequenceThatCannotPlayEndsWithAnError) {
    const Ref<AudioSource> source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    const PlayingSound sound = Controller::Play({"Low", "High"}).Loop(true).Start(source);
    // With its source gone an endless sequence could go round without playing, so it has to end
    // with an error instead.
    Destroy(source);
    ExpectError("nothing to play");
    EXPECT_TRUE(RunUntil([&] { return !sound.IsPlaying(); }, 1));

    const Ref<AudioSource> off = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    off->SetEnabled(false);
    const Ref<AudioClip> clip = Controller::GetSound("Low");
    EXPECT_FALSE(Controller::Play(std::vector{clip, clip}).Loop(true).Start(off).IsPlaying());
}

TEST_F(PlayRequestTest, AFadingStopIsHeardToFallEvenlyAndDoesNotComplete) {
    const PlayingSound sound = Controller::Play("Low")
                                   .Loop(true)
                                   .OnStop(Note("stop"))
                                   .OnComplete(Note("complete"))
                                   .Start();
    const float full = Hear().Level(LowHertz);

    sound.Stop(2);
    // Listening from 0.95 to 1.05 centres on the middle of the two-second fade, where half the
    // level is left.
    RunFor(0.95);
    EXPECT_NEAR(Listen(0.1).Level(LowHertz) / full, 0.5, 0.03);
    RunFor(1);
    EXPECT_EQ(Hear().Peak(), 0);
    EXPECT_THAT(events, ElementsAre("stop"));
}

TEST_F(PlayRequestTest, AHandleNeverReachesTheNextSoundOnItsStream) {
    const PlayingSound old = Controller::Play("Low").Start();
    old.Stop();
    // Start time 1.2 wraps in a clip of 0.5 seconds: 1.2 - 2 x 0.5 = 0.2, which leaves 0.3. A
    // volume of -2 ends up as 1.
    const PlayingSound next = Controller::Play("High").Volume(-2).StartTime(1.2f).Start();

    // A finished handle changes nothing on the reused stream and is not even equal to itself. A
    // completion callback added to it is still called, within two steps.
    old.Volume(0).OnComplete(Note("late")).Stop();
    EXPECT_EQ(old, PlayingSound::Empty);
    EXPECT_FALSE(old.Equals(old));
    EXPECT_EQ(next.Volume(), 1);
    EXPECT_NEAR(next.TimeLeft(), 0.3, 0.001);
    EXPECT_THAT(events, IsEmpty());
    Step(2);
    EXPECT_THAT(events, ElementsAre("late"));
}

TEST_F(PlayRequestTest, APausedSoundWaitsAndASequenceStaysPausedAcrossItsGaps) {
    const PlayingSound sound = Controller::Play({"||0.2", "Low"}).Start().Pause(true);
    EXPECT_EQ(Transcribe(3), "...");
    sound.Pause(false);
    // The 0.2 gap runs first, then "Low" until 0.7: the listen at 0.3 hears it, the one at 0.8
    // does not.
    EXPECT_EQ(Transcribe(2), "L.");
}

TEST_F(PlayRequestTest, ADuplicateAdjustsTheSoundThatPlaysAlready) {
    const PlayingSound first = Controller::PlayMusic("Low");
    RunFor(0.2);
    // The same clip, whatever the case of its name, gives the same sound: volume and looping
    // change while its time runs on, and with the loop off the remaining 0.3 seconds play out.
    const PlayingSound second = Controller::PlayMusic("low", 0.5f, false);

    EXPECT_TRUE(first.Equals(second));
    EXPECT_NEAR(first.Time(), 0.2, 0.02);
    EXPECT_EQ(first.Volume(), 0.5f);
    EXPECT_TRUE(RunUntil([&] { return !first.IsPlaying(); }, 0.4));
}

TEST_F(PlayRequestTest, AStartedRequestForwardsWhatItCanAndRefusesTheRest) {
    AudioHandler request = Controller::Play("Low");
    const PlayingSound sound = request.Playing();
    ExpectError("Can't be changed Group after start");
    // The pitch reaches the running sound, so 0.5 seconds at double speed take 0.25. The group is
    // refused and stays 0.
    request.Pitch(2).Group(1);

    EXPECT_EQ(request.Playing(), sound);
    EXPECT_EQ(request.Settings().stream_group_id, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(request), 0.25f);
}

TEST_F(PlayRequestTest, ARequestThatPlaysNothingSaysWhyAndStillCallsBack) {
    const std::pair<std::function<ClipList()>, const char*> cases[] = {
        {[] { return std::vector<std::string>(); }, "Audio clip names can not be empty!"},
        {[] { return std::vector<Ref<AudioClip>>(); }, "AudioClips can not be empty!"},
        {[] { return Ref<AudioClip>(); }, "You're trying to play a NULL AudioClip!"},
        {[] { return "||1"; }, "Sound [||1] not found!"},
        {[] {
             return ClipList{"||1", "||2"};
         },
         "No sound was found for a queue!"},
    };
    for (const auto& [clips, error] : cases) {
        ExpectError(error);
        EXPECT_FALSE(Controller::Play(clips())
                         .OnComplete(Note("complete"))
                         .OnStop(Note("stop"))
                         .Start()
                         .IsPlaying());
        Step(2);
        // The order is complete before stop, the reverse of a sequence that ran to its end. The
        // exchange empties the list for the next case.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("complete", "stop")) << error;
    }
    ExpectError("There is no audio group 7");
    EXPECT_FALSE(Controller::Play("Low").Group(7).Start().IsPlaying());
}

TEST_F(PlayRequestTest, APhraseMovesTheMouthUnlessVoicesAreMuted) {
    std::vector<bool> mouth;
    const auto move = [&](bool open) { mouth.push_back(open); };
    EXPECT_TRUE(Controller::Play("Low").StartPhrase(move));
    RunFor(0.6);
    Controller::GetGroup(AudioGroupSettings::VOICE)->Mute(true, false);
    // A muted voice group refuses the phrase and leaves the mouth unmoved.
    EXPECT_FALSE(Controller::Play("Low").StartPhrase(move));
    EXPECT_THAT(mouth, ElementsAre(true, false));
}

TEST_F(PlayRequestTest, TheEditorPointsOutARequestThatWasNeverStarted) {
    Static<Device>().platform = Platform::Editor;
    AudioHandler(Controller::Play("Low").Volume(0.5f)).Start();
    Controller::Play("Low").DisableWarning();
    Controller::Play("Low");

    // Three requests, one complaint: the first was started and the second turned the warning off.
    // The message names this source file, so renaming it breaks the test.
    ExpectError("audio_handler_test.cpp");
    EXPECT_EQ(Logged("you did not call Start()"), 1);
}

} // namespace
} // namespace Qor
