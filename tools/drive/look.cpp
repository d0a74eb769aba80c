/*
 * Builds a JSON snapshot of the running game. Look starts DescribeTree at each root object, which
 * walks down depth first and appends to one flat array; the parent's id in each description lets a
 * reader rebuild the tree. The scene, time, error count and sounds come from state that the engine
 * shares.
 */
#include "drive/look.h"

#include "engine/audio/audio_output.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/inspection.h"

namespace Drive {
namespace {

using namespace Engine;

Json Describe(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    Json::Array components;
    for (const auto& owned : object.Components()) {
        // Through a reference to a polymorphic object, typeid gives the concrete class, so the
        // list names that and not Component.
        const Component& component = *owned;
        components.emplace_back(TypeName(typeid(component)));
    }
    Json description = Json::Members{
        {"id", object.Id()},
        {"parent", transform.Parent() ? Json(transform.Parent()->GetGameObject().Id()) : Json()},
        {"name", object.Name()},
        {"components", std::move(components)},
        {"position", ToJson(transform.Position())},
    };
    // These members are set only where they apply, so a reader must test for the key instead of
    // expecting an empty or false value.
    if (const auto text = ShownText(object)) description.Set("text", *text);
    if (const auto area = ScreenArea(object)) description.Set("screen", ToJson(*area));
    if (IsPressable(object)) description.Set("pressable", true);
    return description;
}

void DescribeTree(const GameObject& object, Json::Array& descriptions) {
    // Returning here skips the children too, so an object that is active itself is left out when
    // one above it is not. A parent is added before its children.
    if (!object.IsActiveSelf()) return;
    descriptions.push_back(Describe(object));
    for (const Transform* child : object.GetTransform().Children()) {
        DescribeTree(child->GetGameObject(), descriptions);
    }
}

Json DescribeCamera() {
    const Ref<Camera> camera = Camera::Main();
    // Having no main camera is a normal state, answered with null in place of the two vectors.
    if (!camera) return nullptr;
    const Transform& transform = camera->GetTransform();
    return Json::Members{{"position", ToJson(transform.Position())},
                         {"forward", ToJson(transform.Forward())}};
}

} // namespace

Json::Members Look() {
    Json::Array objects;
    for (const Ref<GameObject>& root : SceneManager::RootObjects()) DescribeTree(*root, objects);
    return {
        {"scene", SceneManager::GetActiveScene().Name()},
        {"time", Time::UnscaledNow()},
        {"errors", Log::ErrorCount()},
        {"sounds", ToJson(Static<AudioOutput>().PlayingClipNames())},
        {"camera", DescribeCamera()},
        {"objects", std::move(objects)},
    };
}

} // namespace Drive
