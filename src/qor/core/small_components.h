#pragma once

#include <string>

#include "engine/scene/component.h"
#include "qor/namespaces.h"

namespace Qor {

/// Destroys its object some time after something in the scene has called `OnStart`.
class DestroyWithDelay : public Component {
public:
    float seconds = 3;
    CLASS_FIELDS(DestroyWithDelay, Component, seconds);

    void OnStart() { Destroy(GetGameObject(), seconds); }
};

/// Marks a template that should no longer be used: a copy complains and switches itself off.
class ObsoletedPrefabComponent : public Component {
public:
    std::string comment;
    CLASS_FIELDS(ObsoletedPrefabComponent, Component, comment);

private:
    void Start() override;
};

} // namespace Qor
