/*
 * Joins the character's parts and passes the player's input to them. Construct supplies the
 * services, and Initialize then sets up the parts from the stats config; until it has finished,
 * updates and jump presses do nothing. Walking and sprinting are polled, while a jump arrives as a
 * button event. Sounds and effects follow from events of the movement and the ground checker,
 * wired in Awake.
 */
#include "game/character/character.h"

namespace Game::Scripts::Characters {

void Character::Construct(IStaticDataService& staticDataService, IInputService& inputService) {
    _staticDataService = staticDataService;
    _inputService = inputService;
}

void Character::Initialize() {
    const CharacterStatsConfig& stats = *_staticDataService->Configs()->CharacterStatsConfig;
    characterShadow->Initialize();
    groundChecker->Initialize(stats.GroundCheckerStat);
    characterMovement->Initialize(*characterGravity, *groundChecker, *rb, stats.MovementStat);
    // Set last, since Update, FixedUpdate and OnButtonPressed use the parts prepared above as soon
    // as it is true.
    _initialize = true;
}

void Character::Death() {
    characterSounder->PlayDeathToRespawn();
    OnDeath();
}

void Character::Respawn(Vector3 position, Quaternion rotation) {
    // Body and transform are both placed, so that physics and whoever reads the transform agree at
    // once.
    rb->SetRotation(rotation);
    rb->SetPosition(position);
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    characterMovement->ResetMovement();
    characterSounder->PlayDeathToRespawn();
}

void Character::Awake() {
    // The same effect serves the first jump, the second jump and the landing.
    const Action<> puff{characterInputEffects, &CharacterInputEffects::ExecuteJumpEffect};
    characterMovement->OnSucceededJump += puff;
    characterMovement->OnSucceededJump += {characterSounder, &CharacterSounder::PlayJump};
    characterMovement->OnSucceededSecondJump +=
        {characterSounder, &CharacterSounder::PlaySecondJump};
    characterMovement->OnSucceededSecondJump += puff;
    groundChecker->OnLandingToGround += {characterSounder, &CharacterSounder::PlayLandingSmall};
    groundChecker->OnLandingToGround += puff;
}

void Character::OnEnable() {
    // Without a service nothing is subscribed, so Construct has to come before enabling for jump
    // presses to arrive.
    if (_inputService) _inputService->OnButtonPressed() += {this, &Character::OnButtonPressed};
}

void Character::OnDisable() {
    if (_inputService) _inputService->OnButtonPressed() -= {this, &Character::OnButtonPressed};
}

void Character::Update() {
    if (!_initialize) return;
    const bool grounded = groundChecker->IsGrounded();
    const bool moving =
        CharacterMovement::IsMoveInput(_inputService->GetAxis(UIId::Input_MoveAxis));
    characterAnimator->UpdateAnimation(grounded, moving);
    characterSounder->PlayMovingSound(grounded, moving);
    characterInputEffects->SetActiveSprintEffect(_inputService->GetButton(UIId::Input_Sprint));
}

void Character::FixedUpdate() {
    if (!_initialize) return;
    // Movement acts on the rigidbody, so it is stepped with physics and not with the drawn frames.
    characterMovement->UpdateMovement(_inputService->GetAxis(UIId::Input_MoveAxis),
                                      _inputService->GetButton(UIId::Input_Sprint));
}

void Character::OnButtonPressed(UIId id) {
    if (_initialize && id == UIId::Input_Jump) characterMovement->Jump();
}

} // namespace Game::Scripts::Characters
