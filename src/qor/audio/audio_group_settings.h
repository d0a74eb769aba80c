#pragma once

#include <string>

#include "engine/core/fields.h"
#include "qor/namespaces.h"

namespace Qor {

/// How one group of sounds behaves; the settings hold one for each group.
struct AudioGroupSettings {
    /// The indices of the default groups.
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false; ///< Plays on through scene transitions.
    bool isSoloGroup = false; ///< A new sound stops the group's others.
    float volume_multiplier = 1;
    RECORD_FIELDS(isMusicLike, isSoloGroup, volume_multiplier);

    static std::string GetDefaultNameGroup(int index) {
        switch (index) {
            case FX: return "FX";
            case VOICE: return "VOICE";
            case MUSIC: return "MUSIC";
            default: return "Id " + std::to_string(index);
        }
    }
};

} // namespace Qor
