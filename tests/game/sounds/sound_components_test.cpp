/*
 * Checks the sound players and the playlist component by what actually comes out of the audio
 * output. Sounds are registered without the game's services; tests start players directly or spawn
 * a playlist from a template written on the spot. They then let time run and compare clip names,
 * or the strength of the Low and High tones.
 */
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "game/facades/audio_controller.h"
#include "game/sounds/background_music.h"
#include "game/sounds/register.h"
#include "game/sounds/sound_players.h"
#include "support/framework_test.h"
#include "support/hearing.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundComponentsTest : public Hearing<FrameworkTest> {
protected:
    void Register() override { RegisterSounds(); }

    static std::vector<std::string> Playing() { return Static<AudioOutput>().PlayingClipNames(); }

    Ref<BackgroundMusic> StartPlaylist(const std::string& clips) {
        // A number of its own for each playlist lets one test start several without overwriting a
        // template. The step afterwards gives the component its first update.
        const std::string path = fmt::format("Playlist{}", ++_playlists);
        WriteAsset(path + ".json",
                   R"({"components": {"BackgroundMusic": {"defaultPlaylist": [)" + clips + "]}}}");
        const Ref<GameObject> object = Instantiate(*Resources::Load<Template>(path));
        Step();
        return object->GetComponent<BackgroundMusic>();
    }

private:
    int _playlists = 0;
};

TEST_F(SoundComponentsTest, AnIntervalComesBeforeEveryName) {
    AudioController::PlaySound({"Low", "High"}, StreamGroup::FX, 0.3f, 1, false);

    // A pass takes 0.15 + 0.35 + 0.1 + 0.3 = 0.9 seconds: silence within the interval of 0.3, then
    // the tone, then its end. The second pass shows that High waits for an interval as well.
    for (const float hertz : {LowHertz, HighHertz}) {
        EXPECT_EQ(Listen(0.15).Peak(), 0);
        RunFor(0.35);
        EXPECT_GT(Listen(0.1).Level(hertz), 0.05);
        RunFor(0.3);
    }
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).IsSoundPlayingAny());
}

TEST_F(SoundComponentsTest, OneShotPlayersCutThemselvesOffAndStartNoDuplicates) {
    SoundPlayerOneShot first(StreamGroup::VOICE, "Low");
    SoundPlayerOneShotAny second(StreamGroup::VOICE);
    first.Play();
    // A different player asks for the clip that is already playing, and still one Low is heard.
    second.Play("Low");
    EXPECT_THAT(Playing(), ElementsAre("Low"));
    EXPECT_TRUE(AudioController::IsSoundPlaying("Low", StreamGroup::VOICE));

    second.Play("High");
    EXPECT_THAT(Playing(), ElementsAre("High"));
}

TEST_F(SoundComponentsTest, ALoopingSinglePlayerResumesWhereItPaused) {
    SoundPlayerSingle player(StreamGroup::FX, "Low", true);
    player.Play();
    RunFor(0.7);
    player.SwitchPlayPause(false);
    EXPECT_EQ(Hear().Peak(), 0);

    player.SwitchPlayPause(true);
    // The clip lasts half a second, so 0.7 seconds of looping leave it at 0.2. A restart would
    // show a time near 0.
    EXPECT_NEAR(player.PlayingSound().Time(), 0.2, 0.02);
    EXPECT_GT(Hear().Peak(), 0.05);
}

TEST_F(SoundComponentsTest, APlaylistFadesThroughEveryTrackBeforeRepeatingOne) {
    const auto music = StartPlaylist(R"("Sounds/NonLanguage/Low", "Sounds/NonLanguage/High",
                                        "Sounds/NonLanguage/SFX_put")");
    // Caught during the fade-in, to be compared below with the loudness of the whole run.
    const float opening = Listen(0.05).Rms();
    std::vector<std::string> heard = Playing();
    while (heard.size() < 3) {
        // Adds a name when the playing clip changes. A track that came back too early would take
        // one of the three places and fail the comparison.
        ASSERT_TRUE(RunUntil([&] { return Playing().at(0) != heard.back(); }, 2));
        heard.push_back(Playing().at(0));
    }
    EXPECT_THAT(heard, UnorderedElementsAre("Low", "High", "SFX_put"));
    EXPECT_LT(opening, TakeHeard().Rms() / 2);

    music->Stop();
    RunFor(3);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundComponentsTest, APlaylistSkipsMissingClipsAndEndsWhenItHasNoOthers) {
    ExpectError("Get Random Element from empty list");
    StartPlaylist("");
    ExpectError("Every clip of the playlist is missing");
    // Missing clips are skipped, but a list with nothing else must end with an error instead of
    // searching on.
    StartPlaylist(R"("Sounds/Lost", "Sounds/Lost")");
    EXPECT_THAT(Playing(), IsEmpty());

    StartPlaylist(R"("Sounds/Lost", "Sounds/NonLanguage/Low", "Sounds/Lost")");
    // Far longer than the clip, so Low must have been repeated although it is the one track left.
    RunFor(4);
    EXPECT_THAT(Playing(), ElementsAre("Low"));
}

} // namespace
} // namespace Game::Scripts
