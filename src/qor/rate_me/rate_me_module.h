#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "qor/core/safe_event.h"

namespace Qor {

/// Asks for a rating in stars, sends the satisfied to the store's review, and stops asking after
/// one good rating, two bad ones or three closes. It answers the dialogue's components from its
/// first use on.
class RateMeModule {
public:
    /// With a scene, the dialogue is that scene's; otherwise it is made from a template.
    NESTED_ENUM(DialogState, Hide, ShowWithScene, ShowPrefabOnly);

    /// The key of the dialogue's text, and the name of its voice.
    static constexpr std::string_view audioFileQorName = "qor_rateme_dialogue";
    static constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
    static constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
    static constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
    static constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;

    /// These answer whether the dialogue is shown. It never is on a desktop.
    static bool ShowDialogue(bool show, bool ignoreInternalDelay = false, bool load_scene = false);
    static bool SetDialogueState(DialogState state);
    static bool IsVisible();

    /// Whether the network, the rest after the last dialogue and the limits allow it at time `t`.
    static bool CanShow(double t);
    /// Whether the limits allow it.
    static bool IsValidEvaluation();

    /// Seconds of game time from one dialogue's end to the next.
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay) { SetInterval(delay); }

    /// Whether the star chosen last was a good one.
    static bool positive();
    static void SetPositive(bool positive);

    static void RateApplication();

    /// From the localization tables, or else from the module's own resources.
    static std::string GetLocalisedText(std::string_view key);
    static Ref<AudioClip> GetLocalisedAudio();
    static void PlaySound(bool play);

    /// Raised with whether the answer was a good one.
    static SafeEvent<Action<bool>>& OnCloseDialogue();
};

} // namespace Qor
