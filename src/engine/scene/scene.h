#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A loaded scene: the root objects that come and go together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// True for the scene that a run starts with.
    bool IsFirstInBuild() const;

    std::vector<Ref<GameObject>> RootObjects() const { return {_roots.begin(), _roots.end()}; }

private:
    friend class World;

    std::string _name;
    std::vector<GameObject*> _roots;
};

} // namespace Engine
