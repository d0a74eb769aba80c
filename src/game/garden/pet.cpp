/*
 * Sets a pet up from its item's properties: coin income, rarity effect and voice. The voice is a
 * coroutine that repeats for as long as it is left running.
 */
#include "game/garden/pet.h"

#include "engine/core/random.h"
#include "game/sounds/sound_names.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::GardenEntity {
namespace {

constexpr float shortestSilence = 2, longestSilence = 5;
constexpr float voiceVolume = 0.8f;
constexpr float hearingDistance = 8;

} // namespace

void Pet::Initialize(const ItemConfig& config) {
    const PetProperties& pet = config.PetProperties;
    coinGenerator->Initialize(pet.CoinPerSecond, GetTransform());
    EnableParticle(pet.Rare);

    // Without this, a second Initialize would leave two voices calling.
    StopCoroutine(_voiceRoutine);
    _voiceId = VOICESoundNames::Find(EnumName(pet.PetType));
    // A pet type with no matching voice stays silent.
    if (!_voiceId.empty()) _voiceRoutine = StartCoroutine(CallOut());
}

Routine Pet::CallOut() {
    while (true) {
        // The wait comes first, so a new pet is quiet for 2 to 5 seconds.
        co_yield WaitForSeconds(Random::Range(shortestSilence, longestSilence));
        SoundsController::PlayVoice(_voiceId)
            ->SetVolume(voiceVolume)
            .TrackSource(GetTransform(), 1)
            .SetMaxHearDistance(hearingDistance);
    }
}

} // namespace Game::Scripts::GardenEntity
