#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/async/coroutine.h"
#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// A piece of behaviour or data on a scene object. Its life:
///
///     fields set, `Construct`   from a template; the latter only through a `Container`
///     Awake                     once, when its object is first active
///     OnEnable                  whenever it becomes active and enabled
///     Start                     once, before its first update
///     FixedUpdate, Update, LateUpdate
///     OnDisable                 whenever it stops being active and enabled
///     OnDestroy                 once, if it was awake
///
/// An error in any of these is logged and stops that call alone.
class Component : public Object {
public:
    using Self = Component;

    Component();
    Component(const Component&) = delete;
    ~Component() override;

    /// Not to be called from a constructor: the component is attached afterwards.
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const { return _gameObject->GetTransform(); }
    const std::string& Name() const { return _gameObject->Name(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _gameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _gameObject->GetComponentInParent<T>();
    }

    /// The routine runs until it ends or is stopped, or until the object is deactivated or the
    /// component destroyed. On an inactive object it does not start, and an error is logged.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine) const { coroutine.Stop(); }
    void StopAllCoroutines();

    /// Every component has the field "enabled".
    void Fields(FieldList& fields) override;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// These go to every awake component on an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Its object, or one above it, has a new parent or a new place among its siblings.
    virtual void OnParentChanged() {}
    /// A child of its object came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class UpdateLoop;
    friend class World;

    // Where one of these is not overridden, its first call takes the component off that list for
    // good. They are private so that an override cannot call them by mistake.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    void AwakeIfDue();
    /// Brings `_running` in line with the object's state. Safe to call at any time, and again.
    void Refresh();
    /// The last steps of its life.
    void End();

    static constexpr int unlisted = -1;
    static constexpr int neverListed = -2;

    GameObject* _gameObject = nullptr;
    std::vector<Coroutine> _coroutines;
    unsigned _coroutineStops = 0; ///< Tells `StartCoroutine` of a stop that its first step made.
    std::array<int, 3> _updateSlots{unlisted, unlisted, unlisted};
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _ended = false;
};

/// Removes a component from its object at the end of the frame, or of the frame in which `delay`
/// seconds of scaled time have passed. Nothing happens for one that is gone.
void Destroy(Ref<Component> component, float delay = 0);

} // namespace Engine

// A component is of little use without its transform, which is itself a component.
#include "engine/scene/transform.h"
