#pragma once

// What a service can ask of its container. Each is called in the order of the bindings.

namespace Engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Runs once when the container starts, after the eager services have been made.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Runs every frame, among the components' updates.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Runs once when the container ends, while every service still exists.
    virtual void Dispose() = 0;
};

} // namespace Engine
