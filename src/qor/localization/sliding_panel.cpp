/*
 * Slides the language list in and out by running one smooth move for the panel's position and
 * another for the optional rotator. Awake finds the parts, Init collects the toggles and sets the
 * starting state, and ShowMenu flips that state and starts the moves.
 */
#include "qor/localization/sliding_panel.h"

#include <algorithm>

#include "qor/core/do_smooth_instruction.h"
#include "qor/core/next_frame_call.h"
#include "qor/localization/localization_log.h"

namespace Qor::Localization {

void SlidingPanel::Init() {
    if (scroller) {
        _children = scroller->Content()->GetGameObject().GetComponentsInChildren<LangToggle>();
    } else {
        LocalizationLog.Warning("SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) SetAngle(0);
    _isMoving = false;
    _sliderShown = !default_hidden;
    if (default_hidden) SetPosition(Vector3(0));
}

void SlidingPanel::ShowMenu() {
    // Both new moves start from where the panel and rotator stand now, so reversing halfway causes
    // no jump, and the old moves no longer compete.
    if (_isMoving) StopAllCoroutines();
    _sliderShown = !_sliderShown;
    if (_sliderShown && scroller) ScrollToCurrentLanguage();

    _isMoving = true;
    const Action<> endMove{this, &SlidingPanel::EndMove};
    if (Rotator) {
        // Half a turn may read as -180, and no turn as 360.
        const float angle =
            std::abs(std::remainder(Rotator->GetTransform().LocalEulerAngles().z, 360.f));
        // An angle of 350 starts the turn from 10, as remainder gives -10 and abs drops the sign.
        StartCoroutine(DoSmoothInstruction(angle, _sliderShown ? 180 : 0, sliderDeuration,
                                           {this, &SlidingPanel::SetAngle})
                           .OnComplete(endMove));
    }
    const Vector3 target(_sliderShown ? _slider->Size() * slide_direction : Vector2(0), 0);
    StartCoroutine(DoSmoothInstruction(GetTransform().LocalPosition(), target, sliderDeuration,
                                       {this, &SlidingPanel::SetPosition})
                       .OnComplete(endMove));
}

float SlidingPanel::GetScrollPos(int index) const {
    // With five toggles, index 1 gives 0.25. A single toggle would divide by zero.
    return _children.size() < 2 ? 1 : float(index) / float(_children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    if (scroller->Scrolls(Vertical)) {
        // Turned round for a vertical list: the first toggle gives 1 and the last 0.
        scroller->SetNormalizedPosition(Vertical, 1 - pos);
    } else {
        scroller->SetNormalizedPosition(Horizontal, pos);
    }
}

void SlidingPanel::Awake() {
    _slider = RectTransform::Of(GetGameObject());
    if (!scroller) scroller = GetComponentInChildren<ScrollRect>();
}

void SlidingPanel::ScrollToCurrentLanguage() {
    const auto current = std::ranges::find_if(_children, [](const Ref<LangToggle>& toggle) {
        return toggle && toggle->lang == Languages::GetLanguage();
    });
    // A language without a toggle leaves the list where it is.
    if (current == _children.end()) return;

    const float pos = GetScrollPos(static_cast<int>(current - _children.begin()));
    // The position is captured by value, because this function has returned by the time the call
    // runs.
    NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
}

} // namespace Qor::Localization
