/*
 * Shows the rate-me dialogue as an offer between scenes, and describes that offer for the hidden
 * menu. `CanBeShown` asks the answer limits, the base rules and the game's two hooks. `OnShow`
 * then puts the module into `ShowWithScene` and waits for its close event, on which
 * `OnDialogueClosed` completes the offer. The factory kept in `State` serves only the menu text,
 * which creates an offer of its own to describe.
 */
#include "qor/rate_me/rate_me_base_offer.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "qor/core/catched_exception.h"
#include "qor/rate_me/rate_me_module.h"

namespace Qor {

namespace {

struct State {
    Delegate<std::shared_ptr<RataMeBaseOffer>()> createGameOffer;
};

std::string Describe(RataMeBaseOffer& offer) {
    if (offer.IsEmpty()) return "is <b>disabled!</b>";

    std::string text = "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";

    const float interval = offer.Interval("");
    // The largest float marks an interval that can't run out within a session, so it is worded
    // instead of printed as a number.
    if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
    return text + fmt::format("With interval: <b>{:.0f}</b> sec", std::trunc(interval));
}

} // namespace

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& info) {
    std::shared_ptr<RataMeBaseOffer> offer;
    // An offer that could not be created stays null and is reported below as not defined.
    Utils::Try("Create RateMeOffer", [&] { offer = Static<State>().createGameOffer(); });
    info += "Rate Me " + (offer ? Describe(*offer) : "is <b>not defined!</b>") + "\n";
}

bool RataMeBaseOffer::IsEmpty() {
    const bool supported = Application::IsMobilePlatform() || Application::IsEditor();
    return !supported || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current) {
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning(
            "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    // The hooks are asked only once the base class has agreed, because `&&` stops at the first
    // refusal.
    return SceneOfferBase::CanBeShown(current) && ExtraConditions(current, target_scene()) &&
           IsCanBeShown(current);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current) {
    // This fails on unsupported platforms. Checking it before the subscription means that a
    // skipped offer leaves no handler behind.
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) {
        return OfferReply::Skipped;
    }
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnDialogueClosed};
    OnShowDialog(current, target_scene());
    return SceneOfferBase::OnShow(current);
}

void RataMeBaseOffer::SetGameOffer(Delegate<std::shared_ptr<RataMeBaseOffer>()> create) {
    Static<State>().createGameOffer = std::move(create);
}

void RataMeBaseOffer::OnDialogueClosed(bool) {
    // One subscription serves one showing: without this removal, the next dialogue to close would
    // complete this offer again.
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnDialogueClosed};
    OnComplete();
}

} // namespace Qor
