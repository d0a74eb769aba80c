#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "qor/gui/ordered_views.h"
#include "qor/rate_me/rate_me_module.h"

namespace Qor {

// The pieces of the rate-me dialogue. They raise events, and `RateMeModule` decides what follows.

/// The backdrop: darkens the screen, speaks the question and gives way to higher views.
class PanelScript : public Component, public IOrderedView {
public:
    static constexpr float target_alpha = 100 / 255.0f;

    int order = 0;
    CLASS_FIELDS(PanelScript, Component, order);

    void OnVisibilityChanged(bool visible) override;

private:
    void Awake() override { _background = GetComponent<Image>(); }
    void OnEnable() override;
    void OnDisable() override;
    void SetAlpha(float alpha);

    Ref<Image> _background;
};

/// One star of a row. A press lights it and those to its left.
class StarScript : public Component, public IPointerDownHandler {
public:
    bool positive = false; ///< Whether choosing it is a good rating.
    Ref<Image> starImage;  ///< By default the object's own.
    CLASS_FIELDS(StarScript, Component, positive, starImage);

    /// Raised with the pressed star's `positive` and its x in the world.
    static Event<bool, float>& OnStarClicked();

    void OnPointerDown(const PointerEventData&) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyStarClicked(bool, float x);
    void SetLit(bool lit);
};

/// Confirms the rating, once a star has been chosen.
class RateButtonScript : public Component, public IPointerClickHandler {
public:
    bool ignoreStars = false; ///< For a dialogue without stars, where a click is a good rating.
    Ref<Animator> animator;   ///< Optional: runs while the button can be pressed.
    CLASS_FIELDS(RateButtonScript, Component, ignoreStars, animator);

    static Event<>& OnRateClicked();

    void OnPointerClick(const PointerEventData&) override;

private:
    void Awake() override { _btn = GetComponent<Button>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyStarClicked(bool, float) { SetReady(true); }
    void SetReady(bool ready);

    Ref<Button> _btn;
};

/// Asks to close the dialogue. After a good star, the module takes that for the rating.
class CloseButton : public Component, public IPointerClickHandler {
public:
    CLASS_FIELDS(CloseButton, Component);

    /// While nobody listens, a click leads to the first scene instead.
    static Event<>& OnClose();

    void OnPointerClick(const PointerEventData&) override;
};

/// Puts the question on its object's label.
class TextScript : public Component {
public:
    std::string localizationKey{RateMeModule::audioFileQorName};
    CLASS_FIELDS(TextScript, Component, localizationKey);

private:
    void OnEnable() override;
};

} // namespace Qor
