/*
 * Measures the main camera's aspect, finds clip lengths and fades canvas groups. A fade moves the
 * alpha one step per frame and yields in between, so it tests the group again after each wait. The
 * callback runs at the end even when the group was destroyed on the way.
 */
#include "qor/core/scene_utils.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "qor/core/do_smooth_instruction.h"

namespace Qor::Utils {

float GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Camera> camera = Camera::Main();
    const auto [low, high] = std::minmax(min_aspect, max_aspect);
    // With the default bounds, an aspect of 1.5 gives (1.5 - 1.333) / (1.778 - 1.333), about
    // 0.375.
    return camera ? InverseLerp(low, high, camera->Aspect()) : 0;
}

float GetClipLength(const Animator& animator, std::string_view clipName) {
    if (const auto controller = animator.Controller()) {
        if (const auto clip = controller->FindClip(clipName)) return clip->length;
    }
    Log::Error("Animator [{}] have no clip with name: {}", animator.Name(), clipName);
    return 0;
}

Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback,
                   bool toggle_object) {
    target = Clamp01(target);
    if (toggle_object && target > 0.99f) group->GetGameObject().SetActive(true);

    // A duration of zero, below zero or NaN jumps to the target here, which leaves the loop below
    // nothing to do.
    if (!(duration > 0)) group->SetAlpha(target);
    const float multiplier = CalcMultiplier(group->Alpha(), target, duration);
    while (group && group->Alpha() != target) {
        const float step = Time::UnscaledDeltaTime() * multiplier;
        group->SetAlpha(MoveTowards(group->Alpha(), target, step));
        co_yield NextFrame();
    }

    if (group && toggle_object && target < 0.01f) group->GetGameObject().SetActive(false);
    callback();
}

} // namespace Qor::Utils
