/*
 * Guides the player from a full first plot to buying another. Begin waits for the character and
 * then listens to the cell, plot and tutorial services. Filling the plot brings up the finger on
 * the hammer, choosing a tool completes the first step, and OnStepCompleted then draws the path to
 * the plot. Opening a plot completes the second step and removes the line.
 */
#include "game/tutorial/place_start.h"

#include "game/character/character_service.h"

namespace Game::Scripts::Tutorial {
namespace {

constexpr int cellsOfFirstPlot = 12;
constexpr int hammerSlot = 0;

} // namespace

void PlaceStart::Construct(IGardenCellService& gardenCellService,
                           IPlaceCellService& placeCellService, ICharacterService& characterService,
                           ITutorialService& tutorialService, IHotbarService& hotbarService) {
    _gardenCellService = gardenCellService;
    _placeCellService = placeCellService;
    _characterService = characterService;
    _tutorialService = tutorialService;
    _hotbarService = hotbarService;
}

Task<> PlaceStart::Begin() {
    const Task<Ref<Character>> arrival = _characterService->WaitForCharacter();
    _character = co_await arrival;
    if (_tutorialService->IsCompleted(TutorialId)) co_return;

    _gardenCellService->OnCellStatusUpdate() += {this, &PlaceStart::OnCellStatusUpdate};
    _placeCellService->OnOpenCell() += {this, &PlaceStart::OnOpenCell};
    _tutorialService->OnStepCompleted() += {this, &PlaceStart::OnStepCompleted};
}

void PlaceStart::OnCellStatusUpdate(int, int) {
    // The count must be exact, so changes at 11 or 13 occupied cells do nothing.
    if (_gardenCellService->CountOccupationCell() != cellsOfFirstPlot) return;

    if (_placeCellService->CountOpenCell() > 0) {
        // The player has found it out unaided.
        _tutorialService->CompleteStep(TutorialId, Step_SelectedHammer);
        // The hammer step has to be completed first, because the service accepts only the current
        // step. Its event draws the line for a moment, and completing this step removes it again.
        _tutorialService->CompleteStep(TutorialId, Step_BuyPlace);
        return;
    }
    const Action<Ref<ItemConfig>> check{this, &PlaceStart::CheckHammer};
    // The count can come back to 12 when cells are emptied and filled, so the handler is added
    // only if it is not there yet.
    if (!_hotbarService->OnSelectedChanged().Contains(check))
        _hotbarService->OnSelectedChanged() += check;
    _hotbarService->ShowTutorialFinger(hammerSlot);
}

void PlaceStart::CheckHammer(Ref<ItemConfig> item) {
    // The item's type is compared, so any tool completes the step.
    if (item && item->ItemType == ItemType::Tools)
        _tutorialService->CompleteStep(TutorialId, Step_SelectedHammer);
}

void PlaceStart::OnStepCompleted(const std::string& tutorialId, const std::string&) {
    if (tutorialId != TutorialId) return;
    navMeshPathDrawer->Deactivate();
    // After the last step there is no current step, which differs from Step_BuyPlace, so the line
    // stays off.
    if (_tutorialService->GetCurrentStepId(TutorialId) != Step_BuyPlace) return;

    navMeshPathDrawer->SetStart(_character->DrawStartPoint());
    navMeshPathDrawer->SetTarget(placeCell->GetTransform());
    navMeshPathDrawer->Activate();
}

void PlaceStart::OnOpenCell() {
    _tutorialService->CompleteStep(TutorialId, Step_BuyPlace);
}

} // namespace Game::Scripts::Tutorial
