/*
 * Moves a component through its life. Enabling, changes of the object's activity and ending all
 * come down to `Refresh`, which compares `_running` with what `_enabled`, `_ended` and the object
 * call for, then updates the update loop's list before it calls the handler. `_awake` and `_ended`
 * are set once and not cleared, so `Awake` and `OnDestroy` run at most once.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!_gameObject->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"{}\".", Name());
        return {};
    }
    // While the first step runs, the new routine is not yet in `_coroutines`, so a stop made there
    // cannot reach it; a changed count gives it away.
    const unsigned stopsBefore = _coroutineStops;
    const Coroutine started = Coroutine::Start(std::move(routine), *this);
    // Its first step may itself have stopped them all, or switched the object off, which does.
    if (_coroutineStops != stopsBefore) started.Stop();
    std::erase_if(_coroutines, [](const Coroutine& each) { return !each; });
    if (started) _coroutines.push_back(started);
    return started;
}

void Component::StopAllCoroutines() {
    ++_coroutineStops;
    for (const Coroutine& coroutine : _coroutines) coroutine.Stop();
    _coroutines.clear();
}

void Component::Fields(FieldList& fields) {
    fields.Add("enabled", _enabled);
}

void Component::FixedUpdate() {
    UpdateLoop::Get().Excuse(*this, UpdateLoop::Fixed);
}
void Component::Update() {
    UpdateLoop::Get().Excuse(*this, UpdateLoop::Normal);
}
void Component::LateUpdate() {
    UpdateLoop::Get().Excuse(*this, UpdateLoop::Late);
}

void Component::AwakeIfDue() {
    if (_awake || _ended || !_gameObject->IsActiveInHierarchy()) return;
    // Set before the call, so that a handler leading back here, or one that throws, does not bring
    // a second `Awake`.
    _awake = true;
    Guard([this] { Awake(); });
}

void Component::Refresh() {
    AwakeIfDue();
    const bool active = _gameObject->IsActiveInHierarchy() && !_ended;
    // `active` leaves out `_enabled`, so a component that is merely disabled keeps its routines.
    if (!active) StopAllCoroutines();
    if (_running == (active && _enabled)) return;

    // Flipped before the handler runs: `SetEnabled(false)` inside `OnEnable` then finds `_running`
    // true and goes through the whole way back.
    _running = !_running;
    if (_running) {
        UpdateLoop::Get().Add(*this);
        Guard([this] { OnEnable(); });
    } else {
        UpdateLoop::Get().Remove(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::End() {
    if (_ended) return;
    _ended = true;
    // With `_ended` set this counts as inactive, so `OnDisable` comes before `OnDestroy`, and a
    // component that never woke stays asleep.
    Refresh();
    if (_awake) Guard([this] { OnDestroy(); });
}

void Destroy(Ref<Component> component, float delay) {
    if (component.As<Transform>())
        return Log::Error("A transform cannot be destroyed apart from its object.");
    World::Get().DestroyLater(component, delay);
}

} // namespace Engine
