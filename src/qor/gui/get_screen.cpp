/*
 * Finds a camera and works out the world rectangle it sees, from its position and half its view on
 * each side.
 */
#include "qor/gui/get_screen.h"

namespace Qor {
namespace {

// The orthographic size is half the height. A size of 5 with an aspect of 1.6 gives (8, 5, 0), so
// a camera at x 1 sees from -7 to 9.
Vector3 HalfView(const Camera& camera) {
    return {camera.orthographicSize * camera.Aspect(), camera.orthographicSize, 0};
}

} // namespace

Ref<Camera> GetScreen::FindCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    const auto cameras = Camera::All();
    for (const auto& camera : cameras) {
        if (camera->Name() == "Main Camera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Vector3 GetScreen::MinWorld(const Camera& camera) {
    return camera.GetTransform().Position() - HalfView(camera);
}

Vector3 GetScreen::MaxWorld(const Camera& camera) {
    return camera.GetTransform().Position() + HalfView(camera);
}

Vector2 GetScreen::ScreenToWorldPoint(Vector2 point) {
    return FindCamera()->ScreenToWorldPoint({point, 0});
}

Vector2 GetScreen::WorldToScreenPoint(Vector2 point) {
    return FindCamera()->WorldToScreenPoint({point, 0});
}

} // namespace Qor
