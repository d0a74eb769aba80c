/*
 * Plays the character's sounds, which follow its transform and die away at a set distance. One-off
 * sounds are started and let go, while the running loop is kept in _runSound, so that it can be
 * released when the run ends, at a death or on destruction.
 */
#include "game/character/character_sounder.h"

#include "engine/core/random.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Characters {
namespace {

// The distances at which sounds have died away.
constexpr float quiet = 10;
constexpr float loud = 12;
constexpr float loudest = 15;

} // namespace

void CharacterSounder::PlayMovingSound(bool isGrounded, bool isMoving) {
    if (isGrounded && isMoving) {
        // Runs every frame, so a loop that is still playing is left alone, and one that has ended
        // by itself is replaced.
        if (!_runSound || !_runSound->IsPlaying()) StartRunningLoop();
    } else if (_isRunning) {
        StopRunningLoop();
    }
}

void CharacterSounder::StartRunningLoop() {
    StopRunningLoop(); // A loop that is merely forgotten would play for ever.
    _runSound = Play(_runLoop, loud);
    _runSound->Loop(false, 0.5f);
    _isRunning = true;
}

void CharacterSounder::StopRunningLoop() {
    if (!_runSound) return;
    // The member is emptied along with the release, so a second call returns early.
    std::exchange(_runSound, nullptr)->Release(0);
    _isRunning = false;
}

void CharacterSounder::PlayJump() {
    PlayOneOf(_jumpSounds, quiet);
}

void CharacterSounder::PlaySecondJump() {
    Play(_secondJumpSound, quiet);
}

void CharacterSounder::PlayLandingSmall() {
    PlayOneOf(_landingSounds, quiet);
}

void CharacterSounder::PlayLandingHuge() {
    Play(_landingHugeSound, loud);
}

void CharacterSounder::PlayDeathToRespawn() {
    StopRunningLoop();
    Play(_deathOrRespawnSound, loudest);
}

std::shared_ptr<Sound> CharacterSounder::Play(const std::string& name, float hearingDistance) {
    std::shared_ptr<Sound> sound = SoundsController::PlaySound(name);
    sound->TrackSource(GetTransform(), 1);
    sound->SetMaxHearDistance(hearingDistance);
    return sound;
}

void CharacterSounder::PlayOneOf(const std::vector<std::string>& names, float hearingDistance) {
    // An empty list plays nothing, and it would leave no index to pick.
    if (!names.empty())
        Play(names[Random::Range(0, static_cast<int>(names.size()))], hearingDistance);
}

} // namespace Game::Scripts::Characters
