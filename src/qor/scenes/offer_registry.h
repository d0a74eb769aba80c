#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "qor/scenes/scene_offer.h"

namespace Qor::SceneManagement {

/// The scene loader's offers. Use it through `SceneLoaderBase`.
class OfferRegistry {
public:
    using Offer = std::shared_ptr<ISceneOffer>;

    /// Makes one of each declared class. The first use of the registry does this by itself.
    static void InitializeSceneOffers();
    static void DeclareOffer(Delegate<Offer()> create);

    /// Ignores an offer that is empty or registered already.
    static void AddOffer(Offer offer);
    static void RemoveOffer(const ISceneOffer* offer);
    /// The registered offers, the lowest priority first.
    static std::vector<Offer> OffersList();

    template <class T>
    static void RemoveOffers() {
        const std::vector<Offer> offers = OffersList();
        for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
            if (dynamic_cast<T*>(offer->get())) RemoveOffer(offer->get());
        }
    }

    template <class T>
    static std::shared_ptr<T> FindOffer() {
        for (const Offer& offer : Offers()) {
            if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
        }
        return nullptr;
    }

    /// Asks the offers from the highest priority down, until one does not skip.
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// The priority of the advert offer that is due, or 0.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);

    /// The scene that an offer's redirection has held up; empty when there is none.
    static std::string GetSuspendedSceneName();
    /// The last scene left, other than an offer's own.
    static std::string GetPreviousSceneName();
    static bool TrySetPreviousSceneName(const std::string& scene);

protected:
    /// Settles which advert offer the coming check may try, and answers its priority or 0.
    static int ReserveAdvertOffer(const std::string& current_scene);

private:
    static std::vector<Offer>& Offers();
};

/// Declares an offer class, from a `Register…` function. The registry makes one at its first use.
template <class T>
void InitializeSceneOffer() {
    static_assert(std::is_base_of_v<ISceneOffer, T>, "Offer classes that are not ISceneOffer");
    OfferRegistry::DeclareOffer([] { return std::make_shared<T>(); });
}

} // namespace Qor::SceneManagement
