#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/namespaces.h"

namespace Game::Scripts::DataTypes {

struct VectorConstraints {
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    RECORD_FIELDS(lockX, lockY, lockZ);

    /// `to`, except that the locked axes stay as in `from`.
    Vector3 Apply(Vector3 from, Vector3 to) const {
        return {lockX ? from.x : to.x, lockY ? from.y : to.y, lockZ ? from.z : to.z};
    }
};

} // namespace Game::Scripts::DataTypes
