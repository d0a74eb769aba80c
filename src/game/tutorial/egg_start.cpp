/*
 * Guides the player through the first egg, with a path line or a pointing finger as the hint.
 * Begin waits for the character, subscribes to the services and shows the hint for the current
 * step. Hotbar and cell events then complete steps in the tutorial service, whose OnStepCompleted
 * event comes back here to change the hint. Progress is kept by the service, not here, so a game
 * can be taken up at any step.
 */
#include "game/tutorial/egg_start.h"

#include "engine/core/log.h"
#include "game/character/character_service.h"

namespace Game::Scripts::Tutorial {
namespace {

/// The first egg follows the hammer in the hotbar.
constexpr int eggSlot = 1;

} // namespace

void EggStart::Construct(IGardenCellService& gardenCellService, ICharacterService& characterService,
                         ITutorialService& tutorialService, IHotbarService& hotbarService) {
    _gardenCellService = gardenCellService;
    _characterService = characterService;
    _tutorialService = tutorialService;
    _hotbarService = hotbarService;
}

Task<> EggStart::Begin() {
    const Task<Ref<Character>> arrival = _characterService->WaitForCharacter();
    _character = co_await arrival;
    // A finished tutorial subscribes to nothing, so the component stays idle from here on.
    if (_tutorialService->IsCompleted(TutorialId)) co_return;

    _tutorialService->OnStepCompleted() += {this, &EggStart::OnStepCompleted};
    _hotbarService->OnSelectedChanged() += {this, &EggStart::OnSelectedChanged};
    _gardenCellService->OnCellStatusUpdate() += {this, &EggStart::OnCellStatusUpdate};

    // The belt's egg takes a frame to load, and the gardener may have been quicker.
    co_await NextFrame();
    ShowCurrentStep();
}

bool EggStart::IsAt(const char* stepId) const {
    return _tutorialService->GetCurrentStepId(TutorialId) == stepId;
}

void EggStart::ShowCurrentStep() {
    // The old line goes first, so a step that needs no path, or a belt without eggs, leaves none
    // on the ground.
    navMeshPathDrawer->Deactivate();
    if (IsAt(Step_BuyEgg)) {
        const std::vector<Ref<Egg>>& eggs = conveyor->Eggs();
        if (!eggs.empty() && eggs.front()) LeadTo(eggs.front()->GetTransform());
    } else if (IsAt(Step_SelectedEgg)) {
        // The task is not awaited: it waits for the HUD on its own while this method returns.
        PointAtEggSlot();
    } else if (IsAt(Step_PlaceEgg)) {
        LeadTo(gardenCell->GetTransform());
    }
}

void EggStart::LeadTo(Transform& target) {
    navMeshPathDrawer->SetStart(_character->DrawStartPoint());
    navMeshPathDrawer->SetTarget(target);
    navMeshPathDrawer->Activate();
}

Task<> EggStart::PointAtEggSlot() {
    // A game that is taken up at this step gets here before the HUD has been made.
    while (_hotbarService->OnShowTutorialFinger().IsEmpty()) co_await NextFrame();
    // The step may have been completed during the wait, so it is checked again before the finger
    // appears.
    if (IsAt(Step_SelectedEgg)) _hotbarService->ShowTutorialFinger(eggSlot);
}

void EggStart::OnStepCompleted(const std::string& tutorialId, const std::string&) {
    if (tutorialId == TutorialId) ShowCurrentStep();
}

void EggStart::OnSelectedChanged(Ref<ItemConfig> item) {
    // This fires on every choice of an egg. CompleteStep ignores it unless selecting the egg is
    // the current step.
    if (item && item->ItemType == ItemType::Egg)
        _tutorialService->CompleteStep(TutorialId, Step_SelectedEgg);
}

void EggStart::OnCellStatusUpdate(int, int) {
    // The same event serves two steps: the first change counts as placing and a later one as
    // hatching. The else is needed because completing Step_PlaceEgg makes the next step current at
    // once, and a separate test would then complete both on one event.
    if (IsAt(Step_PlaceEgg)) {
        _tutorialService->CompleteStep(TutorialId, Step_PlaceEgg);
        Log::Info("Step_PlaceEgg");
    } else if (IsAt(Step_HactingEgg)) {
        _tutorialService->CompleteStep(TutorialId, Step_HactingEgg);
        Log::Info("Step_HactingEgg");
    }
}

} // namespace Game::Scripts::Tutorial
