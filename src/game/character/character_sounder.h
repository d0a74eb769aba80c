#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::Sounds {
class Sound;
}

namespace Game::Scripts::Characters {

/// The gardener's sounds, which grow fainter with the camera's distance.
class CharacterSounder final : public Component {
public:
    CLASS_FIELDS(CharacterSounder, Component, _runLoop, _jumpSounds, _secondJumpSound,
                 _landingSounds, _landingHugeSound, _deathOrRespawnSound);

    /// Keeps the footsteps going while it runs on the ground. To be called every frame.
    void PlayMovingSound(bool isGrounded, bool isMoving);
    void StartRunningLoop();
    void StopRunningLoop();

    void PlayJump();
    void PlaySecondJump();
    void PlayLandingSmall();
    void PlayLandingHuge();
    void PlayDeathToRespawn();

private:
    void OnDestroy() override { StopRunningLoop(); }
    std::shared_ptr<Sound> Play(const std::string& name, float hearingDistance);
    void PlayOneOf(const std::vector<std::string>& names, float hearingDistance);

    std::string _runLoop = "SFX_run_loop";
    std::vector<std::string> _jumpSounds{"SFX_jump"};
    std::string _secondJumpSound = "SFX_jump";
    std::vector<std::string> _landingSounds{"SFX_landing"};
    std::string _landingHugeSound = "SFX_landing";
    std::string _deathOrRespawnSound = "SFX_take";

    std::shared_ptr<Sound> _runSound;
    bool _isRunning = false;
};

} // namespace Game::Scripts::Characters
