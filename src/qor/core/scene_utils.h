#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "qor/namespaces.h"

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace Qor::Utils {

/// The first thing that `selector` finds in a child, going round from a random one.
template <class Selector>
auto GetRandomElement(const Transform& container, Selector selector) {
    using Found = std::invoke_result_t<Selector, Transform&>;
    const int count = container.ChildCount();
    const int start = count > 0 ? Random::Range(0, count) : 0;
    for (int step = 0; step < count; ++step) {
        if (Found found = selector(container.GetChild((start + step) % count))) return found;
    }
    return Found{};
}

/// Where the main camera's shape lies between two aspect ratios, from 0 to 1; 0 without a camera.
float GetAspectDelta(float min_aspect = 4.0f / 3, float max_aspect = 16.0f / 9);

/// In seconds; 0, with an error logged, when the animator has no such clip.
float GetClipLength(const Animator& animator, std::string_view clipName);

/// Fades a group in real time. With `toggle_object`, its object is switched on for a fade to full
/// and off after a fade to nothing.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback,
                   bool toggle_object = true);

} // namespace Qor::Utils
