/*
 * Empties and refills a frame: the handlers of OnDraw add their lists first, then the enabled
 * visuals on layers that the camera shows submit themselves.
 */
#include "engine/render/rendering.h"

#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/render/frame_contents.h"
#include "engine/render/quality_settings.h"
#include "engine/render/visual.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

struct State {
    Event<DrawQueue&> onDraw;
};

// The main camera wins, then the first of all cameras; the result is null when there is none.
Ref<Camera> DrawingCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    return Camera::All().empty() ? nullptr : Camera::All().front();
}

} // namespace

Event<DrawQueue&>& Rendering::OnDraw() {
    return Static<State>().onDraw;
}

void Rendering::Collect(FrameContents& frame, Vector2 size) {
    frame.meshes.clear();
    frame.lists.Clear();
    frame.lighting = {};
    frame.background = Colors::Black;
    frame.sightWindow = Vector4(0);
    frame.coarseness = QualitySettings::Current().coarseness;
    OnDraw()(frame.lists);

    const Ref<Camera> camera = DrawingCamera();
    // This must follow OnDraw, whose lists it filters. With no camera the mask is 0, and the frame
    // keeps its black background and gets no visuals.
    frame.lists.KeepLayers(camera ? camera->cullingMask.bits : 0);
    if (!camera) return;

    frame.view = camera->ViewFor(size);
    frame.background = camera->backgroundColor;
    frame.sightWindow = camera->sightWindow;
    for (Visual* visual : Visual::Enabled()) {
        if (!camera->cullingMask.Contains(visual->GetGameObject().Layer())) continue;
        Guard([&] { visual->Submit(frame); });
    }
}

} // namespace Engine
