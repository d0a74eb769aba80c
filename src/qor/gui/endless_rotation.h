#pragma once

#include "engine/scene/component.h"
#include "qor/namespaces.h"

namespace Qor {

/// Spins its object. The speed is in degrees a frame, so it goes on while the game is paused.
class EndlessRotation : public Component {
public:
    CLASS_FIELDS(EndlessRotation, Component, _current_speed);

    Vector3 speed() const { return _current_speed; }
    void SetSpeed(Vector3 degrees) {
        _current_speed = degrees;
        _rotate_per_frame = Euler(degrees);
    }

private:
    void Awake() override { SetSpeed(_current_speed); }
    void Update() override {
        Transform& transform = GetTransform();
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * _rotate_per_frame));
    }

    Vector3 _current_speed{0, 0, 1};
    Quaternion _rotate_per_frame;
};

} // namespace Qor
