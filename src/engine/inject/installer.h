#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace Engine {

/// The composition root of a run: the component that fills the container and drives it. Its object
/// is kept across loads, and every scene loaded after it is supplied from its container; the rest
/// of its own scene is supplied before it starts. When its scene is loaded again, the second
/// installer destroys its own object.
class Installer : public Component {
public:
    CLASS_FIELDS(Installer, Component);

    /// The run's container. It outlives every scene object, so components may point at services.
    static Container& GetContainer();

protected:
    virtual void InstallBindings() = 0;

private:
    void Awake() final;
    void Start() final;
    void Update() final;
    void OnDestroy() final;

    bool _installed = false;
};

} // namespace Engine
