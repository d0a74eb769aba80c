#pragma once

#include <string>

#include "game/garden/coin_generator.h"
#include "game/garden/garden_entity_base.h"

namespace Game::Scripts::GardenEntity {

/// An animal in the world. Once initialized it earns coins and calls out now and then; until then
/// it is a bare model, as in the gardener's hand.
class Pet final : public GardenEntityBase {
public:
    CLASS_FIELDS(Pet, GardenEntityBase, coinGenerator);

    void Initialize(const ItemConfig& config);

private:
    Routine CallOut();

    Ref<CoinGenerator> coinGenerator;

    std::string _voiceId;
    Coroutine _voiceRoutine;
};

} // namespace Game::Scripts::GardenEntity
