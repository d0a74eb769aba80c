/*
 * Checks the button click, the vibration switch and the audio toggles, using recorded sound and
 * the local vibration plugin's list of calls. Toggles are built from small templates that the test
 * writes, and a fresh one takes its state from the current settings. A restart divides what was
 * saved from what merely held for the run.
 */
#include "engine/device/player_prefs.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/ui/toggle.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/button_click_sound.h"
#include "qor/audio/vibration.h"
#include "qor/core/pause_manager.h"
#include "sdk/local/local_vibration.h"
#include "support/framework_test.h"
#include "support/hearing.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioControlsTest : public Hearing<FrameworkTest> {
protected:
    // The cast throws if the plugin in use is not a LocalVibration, so a replacement has to derive
    // from it, as Failing does below.
    static const std::deque<std::string>& PluginCalls() {
        return dynamic_cast<LocalVibration&>(*IVibrationPlugin::DefaultInstance()).Calls();
    }

    Ref<Toggle> MakeToggle(const std::string& kind) {
        WriteAsset(kind + ".json", R"({"components": {"RectTransform": {}, "Toggle": {},
                                       "AudioToggle": {"ToggleType": ")" +
                                       kind + "\"}}}");
        return Instantiate(*Resources::Load<Template>(kind))->GetComponent<Toggle>();
    }
};

TEST_F(AudioControlsTest, AClickIsHeardAndFeltEvenWhileTheGameIsPaused) {
    AudioControllerBase::GetGroups();
    PauseManager::SetPause(true);
    ButtonClickSound::Play();

    EXPECT_GT(Listen(0.1).Peak(), 0.1);
    EXPECT_THAT(PluginCalls(), ElementsAre("Vibrate 20"));
}

// Callers outside compare the switch's state with these, and the saved value is one of the last
// two.
static_assert(Vibration::code_invalid == -5 && Vibration::code_unknown == -1 &&
              Vibration::code_disabled == 0 && Vibration::code_enabled == 1);

TEST_F(AudioControlsTest, VibrationNeedsAndroidAndItsSwitch) {
    Vibration::VibratePattern({0, 50});
    Vibration::Cancel();
    Static<Device>().platform = Platform::iOS;
    Vibration::Vibrate(1);
    EXPECT_THAT(PluginCalls(), ElementsAre("VibratePattern 0 50", "Stop"));
    EXPECT_FALSE(MakeToggle("Vibro")->GetGameObject().IsActiveSelf());

    // The second argument saves the choice, so the switch is still off after the restart and no
    // call reaches the plugin.
    Vibration::SetEnabled(false, true);
    Restart();
    Vibration::Vibrate(1);
    EXPECT_THAT(PluginCalls(), IsEmpty());
}

TEST_F(AudioControlsTest, AFailingPluginIsLoggedOnceAndStaysOff) {
    struct Failing : LocalVibration {
        void Vibrate(std::int64_t) override { throw std::runtime_error("no motor"); }
    };
    IVibrationPlugin::DefaultInstance() = std::make_shared<Failing>();
    ExpectError("com.qorplugins.nativevibration.Vibration class not found!");

    // The first call throws and is logged. Switching on again saves 1 but does not revive the
    // plugin in this run, so the second call logs nothing more.
    Vibration::Vibrate(1);
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(1);

    EXPECT_EQ(Logged("no motor"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("vibroEnabled"), 1);
    EXPECT_FALSE(Vibration::IsEnabled());
}

TEST_F(AudioControlsTest, TogglesAreOnWhenSoundIsOffAndOnlyTwoAreSaved) {
    // On means muted here. The Sounds and Vibro choices survive the restart below; Music holds for
    // this run, where a second Music toggle shows it.
    for (const char* kind : {"Sounds", "Vibro", "Music"}) MakeToggle(kind)->SetIsOn(true);
    EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC)->IsMuted());
    EXPECT_TRUE(MakeToggle("Music")->IsOn());
    EXPECT_FALSE(MakeToggle("Voice")->IsOn());
    EXPECT_FALSE(MakeToggle("MusicDeprecated")->GetGameObject().IsActiveSelf());

    Restart();
    EXPECT_TRUE(MakeToggle("Sounds")->IsOn());
    EXPECT_TRUE(MakeToggle("Vibro")->IsOn());
    EXPECT_FALSE(MakeToggle("Music")->IsOn());
}

} // namespace
} // namespace Qor
