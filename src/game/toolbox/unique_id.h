#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace CodeBase::Logic {

/// A name for an object that no object of any scene shares.
class UniqueId final : public Engine::Component {
public:
    CLASS_FIELDS(UniqueId, Engine::Component, Id);

    void GenerateId() { Id = GetGameObject().GetScene().Name() + "_" + Engine::Random::Guid(); }

    std::string Id;
};

} // namespace CodeBase::Logic
