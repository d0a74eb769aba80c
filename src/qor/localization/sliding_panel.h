#pragma once

#include <vector>

#include "engine/ui/scroll_rect.h"
#include "qor/localization/lang_button.h"

namespace Qor::Localization {

/// The list of languages, which slides out by its own size and scrolls to the current one. Closed,
/// its pivot lies on its parent's.
class SlidingPanel : public Component {
public:
    bool default_hidden = true;
    Ref<RectTransform> Rotator; ///< Optional: turned upside down while the list is out.
    Ref<ScrollRect> scroller;   ///< By default the first below this object.
    Vector2 slide_direction{0};
    float sliderDeuration = 0.5f; ///< Seconds.
    CLASS_FIELDS(SlidingPanel, Component, default_hidden, Rotator, scroller, slide_direction,
                 sliderDeuration);

    /// Finds the toggles and puts the panel in its first state.
    virtual void Init();
    /// Opens a closed panel, and closes an open one.
    void ShowMenu();

    bool sliderShown() const { return _sliderShown; }
    bool isMoving() const { return _isMoving; }

    /// From 0 for the first toggle to 1 for the last.
    float GetScrollPos(int index) const;
    void ScrollToActive(float pos);

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    void ScrollToCurrentLanguage();
    void SetAngle(float degrees) { Rotator->GetTransform().SetLocalEulerAngles({0, 0, degrees}); }
    void SetPosition(Vector3 position) { GetTransform().SetLocalPosition(position); }
    void EndMove() { _isMoving = false; }

    bool _sliderShown = false;
    bool _isMoving = false;
    Ref<RectTransform> _slider;
    std::vector<Ref<LangToggle>> _children;
};

} // namespace Qor::Localization

namespace Qor::Linker {
using Localization::SlidingPanel;
}
