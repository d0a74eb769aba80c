/*
 * Finds UI objects by the end of their path and works them with touches at their place on the
 * screen. `FindUi` makes the choice for all the helpers, and each call searches afresh, so the
 * same path may lead to another object once frames have run.
 */
#include "engine/core/strings.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

// Compares from the last name upwards: "Window/Close" fits a Close whose parent is Window,
// wherever that Window hangs. A path longer than the chain of parents runs into null and fails.
bool IsAt(const Transform* transform, std::span<const std::string_view> names) {
    if (names.empty()) return true;
    return transform && transform->Name() == names.back() &&
           IsAt(transform->Parent(), names.first(names.size() - 1));
}

const GameObject* FindUi(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    const GameObject* found = nullptr;
    for (const Ref<RectTransform>& rect : FindObjectsOfType<RectTransform>()) {
        if (!IsAt(&rect->GetTransform(), names)) continue;
        const GameObject& object = rect->GetGameObject();
        if (IsPressable(object)) return &object;
        // A match in view replaces one out of view, and otherwise the earlier stays. Null is left
        // only when nothing matches.
        if (!found || (!ScreenArea(*found) && ScreenArea(object))) found = &object;
    }
    return found;
}

} // namespace

void EngineTest::TapOn(std::string_view path) {
    Tap(CenterOf(path));
}

void EngineTest::DragOn(std::string_view path, Vector2 pixels, bool flings) {
    constexpr int frames = 10;
    // Taken once, before the touch, since the object may move along with the finger.
    const Vector2 start = CenterOf(path);
    TouchDown(start);
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(start + pixels * (float(frame) / frames));
    if (!flings) Step(frames);
    TouchUp(start + pixels);
}

Vector2 EngineTest::CenterOf(std::string_view path) {
    if (!IsInView(path)) throw std::runtime_error(fmt::format("\"{}\" is not in view.", path));
    // No frame has run since the check, so this finds the same object, still in view.
    return ScreenArea(*FindUi(path))->Center();
}

bool EngineTest::IsInView(std::string_view path) {
    const GameObject* object = FindUi(path);
    return object && ScreenArea(*object);
}

bool EngineTest::CanPress(std::string_view path) {
    const GameObject* object = FindUi(path);
    return object && IsPressable(*object);
}

std::string EngineTest::TextOf(std::string_view path) {
    const GameObject* object = FindUi(path);
    const Ref<Text> label = object ? object->GetComponentInChildren<Text>() : nullptr;
    if (!label) throw std::runtime_error(fmt::format("\"{}\" has no label.", path));
    return label->GetText();
}

} // namespace Testing
