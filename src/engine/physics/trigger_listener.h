#pragma once

namespace Engine {

class Collider;

/// For a component beside a collider that wants to know what that collider touches.
///
/// Two colliders are reported to each other, after a fixed step's physics, when at least one is a
/// trigger and at least one belongs to a `Rigidbody` that the other does not. A collider that is
/// switched off exits with the next step; one that is destroyed vanishes without a word.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

} // namespace Engine
