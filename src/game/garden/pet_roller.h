#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::GardenEntity {

struct PetContainer {
    Infrastructure::Data::PetType PetType{};
    Ref<GameObject> Pet; ///< A figure of that animal.
    RECORD_FIELDS(PetType, Pet);
};

/// The slot-machine show before a hatched pet is revealed: figures flash by, ever more slowly.
class PetRoller final : public Component {
public:
    CLASS_FIELDS(PetRoller, Component, petContainers, rollDuration, minDelay, maxDelay, confetti);

    /// Replaces a roll in progress, which then never completes.
    void PlayRoll(PetType kind, Action<> onComplete);

private:
    Routine Roll(PetType kind, Action<> onComplete);
    Routine Shuffle();
    void Reveal(PetType kind);
    /// Hides the figure shown before. None shows nothing.
    void Show(Ref<GameObject> figure);
    void ThrowConfetti();

    std::vector<PetContainer> petContainers;
    float rollDuration = 2.5f;
    float minDelay = 0.05f;       ///< Seconds between the first figures...
    float maxDelay = 0.25f;       ///< ...and between the last.
    Ref<ParticleSystem> confetti; ///< Played as the show begins and as it ends; may be none.

    Ref<GameObject> _current;
    Coroutine _rollRoutine;
};

} // namespace Game::Scripts::GardenEntity
