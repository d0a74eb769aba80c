#pragma once

#include "engine/scene/asset.h"
#include "game/namespaces.h"

namespace Game::Scripts::Sounds {

// The place for sound as a service with authored names. The game uses none of it: it plays through
// `SoundsController`, by the names of sound_names.h.

class ISoundsService {
public:
    virtual ~ISoundsService() = default;
};

struct SoundData {
    void Fields(FieldList&) {}
};

class SoundNameBank : public Asset {
public:
    SoundData soundData;
    CLASS_FIELDS(SoundNameBank, Asset, soundData);
};

} // namespace Game::Scripts::Sounds
