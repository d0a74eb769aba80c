/*
 * Decides which offer, if any, may step in between two scenes. Offers are built from declared
 * factories on first need, kept sorted by priority and asked from the highest down until one
 * accepts. `ReserveAdvertOffer` notes the advert a cover expects, and `CheckAllOffers` later shows
 * an offer under that constraint. The check also records where an interrupted transition was
 * heading and which scene it came from.
 */
#include "qor/scenes/offer_registry.h"

#include <algorithm>
#include <optional>

#include "engine/core/statics.h"
#include "qor/core/ads_interop.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"

namespace Qor::SceneManagement {
namespace {

using Offer = OfferRegistry::Offer;

struct State {
    std::vector<Delegate<Offer()>> declared;
    // No value means not built yet, which differs from a built list that is empty.
    std::optional<std::vector<Offer>> offers_list;
    int priority = 0; ///< Of the advert offer that the last choice of a cover expected.
    // The original target of a transition that an offer redirected; empty when the last check
    // redirected nothing.
    std::string suspended_scene;
    std::string previous_scene{SceneLoaderBase::none_scene};
};

std::string Describe(const ISceneOffer& offer) {
    return TypeName(typeid(offer)) + ":" + offer.OfferScene();
}

// Ascending, so the top offer is at the back. The stable sort keeps equals in order, and as the
// search starts at the back, the later of two equals is asked first.
void Sort(std::vector<Offer>& offers) {
    std::ranges::stable_sort(offers, {}, &ISceneOffer::priority);
}

/// The first offer from the top that `accepts`, dropping the invalid ones on the way. Offers may
/// change the registry while they are asked.
template <class Accepts>
Offer FindFromTop(std::vector<Offer>& offers, Accepts accepts) {
    // The copy keeps every offer alive and the iteration valid whatever happens to `offers`
    // meanwhile.
    const std::vector<Offer> fromTop(offers.rbegin(), offers.rend());
    for (const Offer& offer : fromTop) {
        // An offer asked earlier in this search may have removed this one.
        if (std::ranges::count(offers, offer) == 0) continue;
        // Stays false if the offer throws, so a failing offer is passed over and the next one is
        // asked.
        bool accepted = false;
        SceneLog.Try("offer", [&] {
            if (offer->IsValid()) {
                accepted = accepts(*offer);
            } else {
                SceneLog.Log("Check Scene Offers removed invalid: {}", Describe(*offer));
                std::erase(offers, offer);
            }
        });
        if (accepted) return offer;
    }
    SceneLog.Log("All Offers are checked and skipped");
    return nullptr;
}

/// Children see only the advert that was announced by the cover.
bool ShouldTry(ISceneOffer& offer, const std::string& current, const std::string& target) {
    // Only offers whose `type` is true are held back; the others are always tried.
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current, target)) return true;
    // The reserved advert gets its try even if `CanBeShown` now refuses. Under a children's
    // audience this is the only way through for an advert.
    return offer.priority() == Static<State>().priority;
}

} // namespace

void OfferRegistry::InitializeSceneOffers() {
    State& state = Static<State>();
    // Starts a new list, so calling this again drops the offers that came in through `AddOffer`.
    std::vector<Offer>& offers = state.offers_list.emplace();
    for (const auto& create : state.declared) {
        // Each factory is guarded on its own, so one that throws costs only its own offer.
        SceneLog.Try("create offer", [&] {
            if (Offer offer = create(); !offer->IsEmpty()) offers.push_back(std::move(offer));
        });
    }
    Sort(offers);
    SceneLog.Log("Initialize Scene Offers count: {}", offers.size());
}

void OfferRegistry::DeclareOffer(Delegate<Offer()> create) {
    Static<State>().declared.push_back(std::move(create));
}

void OfferRegistry::AddOffer(Offer offer) {
    // Builds the declared offers first if need be, so an early addition does not take their place.
    std::vector<Offer>& offers = Offers();
    if (!offer || offer->IsEmpty() || std::ranges::count(offers, offer) > 0) return;
    offers.push_back(offer);
    Sort(offers);
    SceneLog.Log("Add Scene Offer: {}", Describe(*offer));
}

void OfferRegistry::RemoveOffer(const ISceneOffer* offer) {
    // Goes to the state directly, as removing an offer is no reason to build the list.
    auto& offers = Static<State>().offers_list;
    if (!offer || !offers) return;
    SceneLog.Log("Remove Scene Offer: {}", Describe(*offer));
    std::erase_if(*offers, [offer](const Offer& each) { return each.get() == offer; });
}

std::vector<Offer> OfferRegistry::OffersList() {
    auto& offers = Static<State>().offers_list;
    if (!offers) return {};
    // Sorts again because `priority` is asked of the offers anew and may have changed since they
    // were added. The caller gets a copy and cannot alter the registry through it.
    Sort(*offers);
    return *offers;
}

// The names are taken by value, so they stay the same while offers change the loader's target.
OfferReply OfferRegistry::CheckAllOffers(std::string current_scene, std::string target_scene) {
    if (Offers().empty()) {
        SceneLog.Log("Check Scene Offers skipped, offers not found");
    } else {
        SceneLog.Log("Check Scene Offers found: {}", Offers().size());
    }

    OfferReply reply = OfferReply::Skipped;
    const Offer shown = FindFromTop(Offers(), [&](ISceneOffer& offer) {
        if (!ShouldTry(offer, current_scene, target_scene)) return false;
        // The reply is kept outside the lambda, since the search itself returns only the offer. It
        // stays `Skipped` when `TryShow` throws.
        reply = offer.TryShow(current_scene, target_scene);
        return reply != OfferReply::Skipped;
    });

    if (reply == OfferReply::ShownNoAds) {
        SceneLog.Log("Scene Offer redirect to {}: {}", SceneLoaderBase::GetTargetSceneName(),
                     Describe(*shown));
    } else if (reply == OfferReply::ShowWithAds) {
        SceneLog.Log("Scene Offer Shown with Ads: {}", Describe(*shown));
    }
    // `target_scene` still names the scene asked for at first, although the loader may now be
    // heading for the offer's scene.
    Static<State>().suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    return reply;
}

// Shows nothing and only asks `CanBeShown`, though invalid offers are still dropped on the way.
// Returns 0 when no advert is due.
int OfferRegistry::GetOfferToShow(const std::string& current_scene,
                                  const std::string& target_scene) {
    if (Offers().empty()) SceneLog.Log("Check Scene Offers skipped, offers not found");
    const Offer due = FindFromTop(Offers(), [&](ISceneOffer& offer) {
        return offer.type() && offer.CanBeShown(current_scene, target_scene);
    });
    return due ? due->priority() : 0;
}

std::string OfferRegistry::GetSuspendedSceneName() {
    return Static<State>().suspended_scene;
}

std::string OfferRegistry::GetPreviousSceneName() {
    return Static<State>().previous_scene;
}

bool OfferRegistry::TrySetPreviousSceneName(const std::string& scene) {
    // A scene that belongs to an offer is not recorded, so the previous scene stays the one before
    // the offer.
    if (std::ranges::count(Offers(), scene, &ISceneOffer::OfferScene) > 0) return false;
    Static<State>().previous_scene = scene;
    return true;
}

int OfferRegistry::ReserveAdvertOffer(const std::string& current_scene) {
    // Asked with an empty target, so `CanBeShown` can judge by the current scene alone. The stored
    // priority is what `ShouldTry` compares with later.
    return Static<State>().priority = GetOfferToShow(current_scene, "");
}

std::vector<Offer>& OfferRegistry::Offers() {
    // The one place that builds the list on demand; whoever reads the state directly must allow
    // for a list without a value.
    if (!Static<State>().offers_list) InitializeSceneOffers();
    return *Static<State>().offers_list;
}

} // namespace Qor::SceneManagement
