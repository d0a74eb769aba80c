/*
 * Takes the rating dialogue from a request to a stored answer. `ShowDialogue` applies the checks
 * and `SetDialogueState` makes the switch; events from the components then reach `ChooseStar`,
 * `Rate` and `Close`, and the latter two count the answer and lead to `Finish`. They share one
 * static `State`, whose constructor subscribes these handlers, so the first access to it connects
 * the dialogue. The counts are kept in `PlayerPrefs`, while the interval, the rest after a
 * dialogue and the chosen star last only for the run.
 */
#include "qor/rate_me/rate_me_module.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_group_settings.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/next_frame_call.h"
#include "qor/localization/localization_manager.h"
#include "qor/rate_me/rate_me_dialogue.h"
#include "qor/store/in_app_review.h"

namespace Qor {

namespace {

using DialogState = RateMeModule::DialogState;

constexpr float autoReviewDelay = 1;

/// A count of answers that outlasts the run.
class Counter {
public:
    explicit Counter(std::string_view key) : _key(key), _count(PlayerPrefs::GetInt(key)) {}

    int Count() const { return _count; }

    void Increase() {
        // The count stops at the largest int, since signed overflow is undefined and a negative
        // count would lift the limits.
        if (_count < std::numeric_limits<int>::max()) ++_count;
        PlayerPrefs::SetInt(_key, _count);
        NextFrameCall::SavePrefs();
    }

private:
    // This is only a view, so the key must outlive the counter, as the module's static constants
    // do.
    std::string_view _key;
    int _count;
};

struct State {
    State();

    Counter countOfCloseDialog{RateMeModule::prefCloseCountKey};
    Counter countOfNegativeReview{RateMeModule::prefNegativeCountKey};
    Counter countOfPositiveReview{RateMeModule::prefPositiveCountKey};
    float dialogInterval = 60;
    double lastDialogTime = 0; ///< No dialogue is due until then.
    DialogState dialogState = DialogState::Hide;
    PlayingSound activeSound;
    Coroutine delayToAutoReciew;
    bool positive = false;
    Ref<GameObject> rate_me_panel;
    SafeEvent<Action<bool>> closeDialogue;
};

// Hiding comes first, so listeners find the dialogue closed and one they open in response is not
// hidden again. `Hide` leaves `positive` alone, so the answer is still there to be passed on.
void Finish() {
    RateMeModule::SetDialogueState(DialogState::Hide);
    RateMeModule::OnCloseDialogue().Invoke(RateMeModule::positive());
}

void Rate() {
    State& state = Static<State>();
    // Cancels the automatic call, so a click on the button during the delay does not count the
    // same rating twice.
    state.delayToAutoReciew.Stop();
    if (state.positive) {
        state.countOfPositiveReview.Increase();
        // `Finish` is handed over as the callback, so on this path the dialogue is not hidden here
        // but when the review calls back.
        InAppReview::Launch(&Finish);
    } else {
        state.countOfNegativeReview.Increase();
        Finish();
    }
}

void ChooseStar(bool positive, float) {
    State& state = Static<State>();
    state.positive = positive;
    // Each press drops the earlier timer. Another good star starts the delay afresh, while a
    // change to a bad star leaves the confirmation to the rate button.
    state.delayToAutoReciew.Stop();
    if (positive) state.delayToAutoReciew = DelayedCallHandler::DelayedCall(&Rate, autoReviewDelay);
}

void Close() {
    // A close after a good star counts as a good rating. After a bad star, or none, it adds to the
    // closes and not to the negative reviews.
    if (RateMeModule::positive()) return Rate();
    Static<State>().countOfCloseDialog.Increase();
    Finish();
}

State::State() {
    StarScript::OnStarClicked() += &ChooseStar;
    RateButtonScript::OnRateClicked() += &Rate;
    CloseButton::OnClose() += &Close;
}

template <class T>
Ref<T> LoadResource(std::string_view name) {
    return Resources::Load<T>(fmt::format("{}{}", RateMeModule::resourcesFolderName, name));
}

bool ShowPanel() {
    Ref<GameObject>& panel = Static<State>().rate_me_panel;
    // The panel is made once and reused: `Hide` only deactivates it, and `DontDestroyOnLoad`
    // carries it across scene changes.
    if (!panel) {
        const auto source = LoadResource<Template>("RateMeCanvas");
        if (!source) {
            Log::Error("The template RateMeCanvas is not found in the resource folder {}",
                       RateMeModule::resourcesFolderName);
            return false;
        }
        panel = Instantiate(*source);
        DontDestroyOnLoad(*panel);
    }
    panel->SetActive(true);
    return true;
}

void Hide() {
    State& state = Static<State>();
    const DialogState former = std::exchange(state.dialogState, DialogState::Hide);
    // Only a dialogue that was up starts the rest, so repeated hiding does not prolong it. With an
    // interval of 60, one closed at 100 sets 160, and `CanShow` then needs a time above that.
    if (former != DialogState::Hide) state.lastDialogTime = Time::Now() + state.dialogInterval;
    RateMeModule::PlaySound(false);
    // A dialogue shown with a scene belongs to that scene, so only the module's own panel is
    // deactivated.
    if (former == DialogState::ShowPrefabOnly && state.rate_me_panel) {
        state.rate_me_panel->SetActive(false);
    }
}

/// Each line holds a language's name, one separator and the text.
std::optional<std::string> FindLine(std::string_view lines, std::string_view language) {
    for (std::string_view line : Split(lines, '\n')) {
        // Text with Windows line ends keeps a carriage return after the split, which would
        // otherwise end up in the label.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.starts_with(language)) continue;

        size_t start = language.size();
        // Steps over a single separator, however many bytes it takes. In "French|Merci" the start
        // moves from 6 to 7, which leaves "Merci"; a line with just the name gives an empty text.
        if (start < line.size()) DecodeUtf8(line, start);
        return std::string(line.substr(start));
    }
    return std::nullopt;
}

} // namespace

bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    if (!ignoreInternalDelay && !CanShow(Time::Now())) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
    if (!Application::IsMobilePlatform() && !Application::IsEditor()) return false;
    if (state == DialogState::Hide) {
        Hide();
        return false;
    }
    // Forgets the previous answer; otherwise closing the new dialogue at once would pass for a
    // good rating.
    SetPositive(false);
    // The panel has to exist before the state changes, so a missing template does not make
    // `IsVisible` report a dialogue.
    if (state == DialogState::ShowPrefabOnly && !ShowPanel()) return false;
    Static<State>().dialogState = state;
    return true;
}

bool RateMeModule::IsVisible() {
    return Static<State>().dialogState != DialogState::Hide;
}

bool RateMeModule::CanShow(double t) {
    return Application::InternetReachability() != NetworkReachability::NotReachable &&
           t > Static<State>().lastDialogTime && IsValidEvaluation();
}

bool RateMeModule::IsValidEvaluation() {
    const State& state = Static<State>();
    // Each limit blocks by itself. With no good rating, one bad one and two closes still pass, and
    // a third close ends the asking.
    return state.countOfPositiveReview.Count() <= 0 &&
           state.countOfNegativeReview.Count() < blockDialogAfterNegativeReviewLimit &&
           state.countOfCloseDialog.Count() < blockDialogAfterCloseLimit;
}

void RateMeModule::SetInterval(float delay) {
    Static<State>().dialogInterval = delay;
}

bool RateMeModule::positive() {
    return Static<State>().positive;
}

void RateMeModule::SetPositive(bool positive) {
    Static<State>().positive = positive;
}

void RateMeModule::RateApplication() {
    // This goes straight to the review: it changes no count and raises no close event.
    InAppReview::Launch(nullptr);
}

std::string RateMeModule::GetLocalisedText(std::string_view key) {
    if (!key.empty()) {
        // A text from the localization tables wins; an empty or unknown key falls through to the
        // module's own file.
        if (auto text = LocalizationManager::FindString(key)) return *text;
    }
    const auto lines = LoadResource<TextAsset>("RateMeText");
    if (!lines) {
        Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return "";
    }
    // English is the second choice when the file has no line for the current language.
    for (const Language language : {Languages::GetLanguage(), Language::English}) {
        if (auto text = FindLine(lines->text, EnumName(language))) return *text;
    }
    Log::Error("RateMeText have no text for {} language.", Language::English);
    return "";
}

Ref<AudioClip> RateMeModule::GetLocalisedAudio() {
    if (const auto clip = LocalizationManager::FindSound(audioFileQorName)) return clip;

    const std::string language = Languages::GetLanguageName();
    if (const auto clip = LoadResource<AudioClip>("rateme_" + language)) return clip;
    Log::Error("Sound rateme_{} not found in Resources/RateMeModuleRes/ directory.", language);
    // The English voice is the last resort and may be missing too, which is why `PlaySound` checks
    // the clip.
    return LoadResource<AudioClip>("rateme_English");
}

void RateMeModule::PlaySound(bool play) {
    PlayingSound& activeSound = Static<State>().activeSound;
    // The old sound stops before another starts, so two voices do not overlap. The member is
    // emptied in the same step, so a later stop does not reach the old sound again.
    std::exchange(activeSound, {}).Stop();
    if (!play) return;

    if (const Ref<AudioClip> clip = GetLocalisedAudio()) {
        activeSound = AudioControllerBase::Play(clip).Group(AudioGroupSettings::VOICE).Start();
    }
}

SafeEvent<Action<bool>>& RateMeModule::OnCloseDialogue() {
    return Static<State>().closeDialogue;
}

} // namespace Qor
