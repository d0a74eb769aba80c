#pragma once

#include "game/facades/scenes.h"
#include "game/namespaces.h"
#include "qor/rate_me/rate_me_base_offer.h"

namespace Game::Scripts::CustomSettings {

/// The scenes after which the framework asks for a rating. None is listed, as the game has a
/// rating window of its own.
class RateMeOffer : public RataMeBaseOffer {
public:
    SceneNames ScenesList() const override { return _rate_me_after_end; }
    std::string OfferScene() const override { return EnumName(Scenes::RateMeScene); }

private:
    SceneNames _rate_me_after_end;
};

} // namespace Game::Scripts::CustomSettings
