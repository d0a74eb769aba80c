/*
 * Makes the dialogue's components known to scenes, and adds the description of the game's rate-me
 * offer to the hidden menu's build information.
 */
#include "qor/rate_me/register.h"

#include "engine/scene/register_component.h"
#include "qor/dev_menu/hidden_menu_extension.h"
#include "qor/rate_me/rate_me_base_offer.h"
#include "qor/rate_me/rate_me_dialogue.h"

namespace Qor {

void RegisterRateMe() {
    RegisterComponents<PanelScript, StarScript, RateButtonScript, CloseButton, TextScript>();
    HiddenMenuExtensions::AddBuildInfo("Qor.RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                                       &RataMeBaseOffer::AddRateMeInfoToHiddenMenu);
}

} // namespace Qor
