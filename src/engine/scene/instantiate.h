#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Engine {

/// Where a copy of a template goes, and who supplies its components.
struct InstantiateOptions {
    /// None makes it a root object of the active scene.
    Ref<Transform> parent;
    /// In world space. Without them it keeps the template's local placement.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    /// Calls the components' `Construct` methods before they wake.
    Container* container = nullptr;
};

/// Makes a copy of a template. A mistake in a component's values is logged with its file and
/// field, and the rest is still made.
Ref<GameObject> Instantiate(const Template& source, const InstantiateOptions& options);
Ref<GameObject> Instantiate(const Template& source, Ref<Transform> parent = {});

/// Makes the children of a template's root as the root objects of `scene`.
void InstantiateScene(const Template& source, Scene& scene, Container* container);

} // namespace Engine
