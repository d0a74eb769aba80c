#pragma once

#include "game/character/character_animator.h"
#include "game/character/character_input_effects.h"
#include "game/character/character_movement.h"
#include "game/character/character_shadow.h"
#include "game/character/character_sounder.h"
#include "game/config/static_data_service.h"
#include "game/input/input_service.h"

namespace Game::Scripts::Characters {

/// The gardener: joins the character's parts to each other and to the player's input.
class Character final : public Component {
public:
    CLASS_FIELDS(Character, Component, groundChecker, characterGravity, characterAnimator,
                 characterMovement, characterInputEffects, characterSounder, characterShadow,
                 drawStartPoint, rb);

    void Construct(IStaticDataService& staticDataService, IInputService& inputService);
    /// Brings it to life. The main camera must exist by then.
    void Initialize();

    /// For hazards. Whoever listens to `OnDeath` decides what follows.
    void Death();
    void Respawn(Vector3 position, Quaternion rotation);

    Ref<CharacterGravity> Gravity() const { return characterGravity; }
    /// Where a line that shows the way begins.
    Ref<Transform> DrawStartPoint() const { return drawStartPoint; }

    Event<> OnDeath;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnButtonPressed(UIId id);

    Ref<GroundChecker> groundChecker;
    Ref<CharacterGravity> characterGravity;
    Ref<CharacterAnimator> characterAnimator;
    Ref<CharacterMovement> characterMovement;
    Ref<CharacterInputEffects> characterInputEffects;
    Ref<CharacterSounder> characterSounder;
    Ref<CharacterShadow> characterShadow;
    Ref<Transform> drawStartPoint;
    Ref<Rigidbody> rb;

    Ref<IStaticDataService> _staticDataService;
    Ref<IInputService> _inputService;
    bool _initialize = false;
};

} // namespace Game::Scripts::Characters
