#pragma once

#include "game/offers/base_offer.h"

namespace Game::Scripts::UI::Overlay {

// The three offers. What each sells and shows is in its template.

class AutoCollectedBaseOfferOverlay final : public BaseOffer {
public:
    CLASS_FIELDS(AutoCollectedBaseOfferOverlay, BaseOffer);
};

class RemoveAdsBaseOfferOverlay final : public BaseOffer {
public:
    CLASS_FIELDS(RemoveAdsBaseOfferOverlay, BaseOffer);
};

class EggPackBaseOfferOverlay final : public BaseOffer {
public:
    CLASS_FIELDS(EggPackBaseOfferOverlay, BaseOffer);
};

} // namespace Game::Scripts::UI::Overlay
