#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callable with an identity and, usually, an owner:
///
///     Action<int> a = &PauseManager::OnLevel;          // a function
///     Action<int> b = {this, &Conveyor::ShowLevel};    // a method of an `Object`
///     Action<int> c = {this, [this](int) { Hide(); }}; // a lambda that ends with an `Object`
///     Action<int> d = [](int) {};                      // a lambda that needs nothing alive
///
/// Two delegates are equal when they name the same function on the same target; a lambda equals
/// only its copies. One that is empty or whose owner is gone tests false, and calling it does
/// nothing and gives a default result. An `Action` drops the result of what it calls, so a method
/// that returns a `Task` can be a handler.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
    template <class F>
    static constexpr bool accepts = std::is_invocable_r_v<Result, F&, Args...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && accepts<F>)
    Delegate(F function) {
        Bind(std::move(function));
    }

    template <class F>
        requires accepts<F>
    Delegate(Ref<const Object> owner, F function) : _owner(owner.GetHandle()) {
        if (_owner != Handle{}) Bind(std::move(function));
    }

    template <class Class, class Method>
        requires std::is_invocable_r_v<Result, Method Class::*, Class&, Args...>
    Delegate(std::type_identity_t<Ref<Class>> target, Method Class::*method)
        : _owner(target.GetHandle()), _target(target.Get()) {
        if (!_target) return;
        Store(method);
        _call = [](const Delegate& self, Args... args) {
            Class& object = *static_cast<Class*>(self._target);
            return static_cast<Result>(
                (object.*self.Load<Method Class::*>())(std::forward<Args>(args)...));
        };
    }

    explicit operator bool() const { return _call && !_owner.IsStale(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The call may overwrite or destroy this delegate; the copy keeps its lambda alive.
        const Delegate held = *this;
        return _call(held, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _owner == other._owner && _target == other._target && _function == other._function &&
               _lambda == other._lambda;
    }

private:
    template <class F>
    void Bind(F function) {
        if constexpr (std::is_pointer_v<F>) {
            if (!function) return;
            Store(function);
            _call = [](const Delegate& self, Args... args) {
                return static_cast<Result>(self.Load<F>()(std::forward<Args>(args)...));
            };
        } else {
            _lambda = std::make_shared<F>(std::move(function));
            _call = [](const Delegate& self, Args... args) {
                return static_cast<Result>(
                    (*static_cast<F*>(self._lambda.get()))(std::forward<Args>(args)...));
            };
        }
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _function);
        std::memcpy(_function.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _function.data(), sizeof pointer);
        return pointer;
    }

    Result (*_call)(const Delegate&, Args...) = nullptr;
    Handle _owner;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _function{};
    std::shared_ptr<void> _lambda;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace Engine
