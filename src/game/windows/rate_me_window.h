#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/offers/rate_me_service.h"

namespace Game::Scripts::UI::Window {

/// One star of a rating. A `Button` beside it makes it pressable.
class StarUi final : public Component {
public:
    CLASS_FIELDS(StarUi, Component, background, fill);

    /// Fills or empties it.
    void SetActive(bool active);

private:
    Ref<Image> background, fill;
};

/// A row of stars; pressing one reports that rating.
class RateMeWindow final : public BaseWindow {
public:
    CLASS_FIELDS(RateMeWindow, BaseWindow, stars);

    void Construct(IRateMeService& rateMeService) { _rateMeService = rateMeService; }

    void SetRate(int value);
    /// Fills the first `value` stars.
    void Refresh(int value);

private:
    void Awake() override;

    std::vector<Ref<StarUi>> stars;

    Ref<IRateMeService> _rateMeService;
    int _currentRate = 0;
};

} // namespace Game::Scripts::UI::Window
