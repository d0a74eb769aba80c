/*
 * Registers the localization components and hooks InitLocalization::Init to the phase after the
 * first scene, when the sound storage gets installed.
 */
#include "qor/localization/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/localization/localization_resources.h"
#include "qor/localization/sliding_panel.h"

namespace Qor {

void RegisterLocalization() {
    RegisterComponents<LanguageTextKey, LanguageText, LangButton, LangToggle, SlidingPanel>();
    Runtime::On(Phase::AfterFirstScene) += &InitLocalization::Init;
}

} // namespace Qor
