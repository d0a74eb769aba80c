/*
 * Asks the touch source and then the keyboard, and turns held buttons into single press events.
 * `Tick` compares each button with its state at the tick before, so the event comes only on the
 * change from up to down.
 */
#include "game/input/input_service.h"

namespace Game::Scripts::Infrastructure::Service {

AdaptiveInputService::AdaptiveInputService(MobileInputSource& touch,
                                           StandaloneInputSource& keyboard)
    : _sources{&touch, &keyboard} {}

Vector2 AdaptiveInputService::GetAxis(UIId id) const {
    constexpr float restSquared = 1e-10f;
    for (const IInputSource* source : _sources) {
        const Vector2 axis = source->GetAxis(id);
        // Compares squared lengths, so an axis shorter than 0.00001 counts as rest and the next
        // source is asked.
        if (glm::dot(axis, axis) >= restSquared) return axis;
    }
    return {0, 0};
}

bool AdaptiveInputService::GetButton(UIId id) const {
    return std::ranges::any_of(_sources, [id](auto* source) { return source->GetButton(id); });
}

bool AdaptiveInputService::GetButtonDown(UIId id) const {
    return std::ranges::any_of(_sources, [id](auto* source) { return source->GetButtonDown(id); });
}

void AdaptiveInputService::Tick() {
    // First, because the sources' ticks let go of momentary presses.
    RaisePresses();
    // The keyboard is sampled here, after the events, so a new key press is raised at the next
    // tick.
    for (IInputSource* source : _sources) source->Tick();
}

void AdaptiveInputService::RaisePresses() {
    _checkedIds.clear();
    for (const IInputSource* source : _sources) {
        for (const UIId id : source->RegisteredButtons()) {
            if (std::ranges::count(_checkedIds, id) == 0) _checkedIds.push_back(id);
        }
    }
    for (const UIId id : _checkedIds) {
        // Down while either source holds it, so pressing it on a second device raises nothing new.
        const bool pressed = GetButton(id);
        if (pressed && !_prevStates.Get(id)) _onButtonPressed(id);
        _prevStates.Set(id, pressed);
    }
}

} // namespace Game::Scripts::Infrastructure::Service
