/*
 * Tracks how far the player has come in each configured tutorial. Initialize turns the static
 * configs into step lists, and the saved progress holds a step index and a completed flag per
 * tutorial. CompleteStep advances the index, raises the events and saves. The other queries derive
 * their answers from the list and the index, so the current step is never stored by name.
 */
#include "game/tutorial/tutorial_service.h"

#include "engine/core/strings.h"
#include "game/toolbox/enumerable_extensions.h"

namespace Game::Scripts::Infrastructure::Service {

TutorialService::TutorialService(IPlayerProgressService& playerProgressService,
                                 IStaticDataService& staticDataService,
                                 ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _staticDataService(staticDataService),
      _saveLoadService(saveLoadService) {}

void TutorialService::Initialize() {
    const Ref<TutorialsDatabase> database = _staticDataService.Data()->TutorialsDatabase;
    if (!database) return;

    for (const Ref<TutorialConfig>& config : database->Tutorials) {
        if (config) Register(config->TutorialId, config->StepIds);
    }
}

void TutorialService::ResetTutorial(const std::string& tutorialId) {
    if (!_stepsByTutorial.contains(tutorialId)) return;

    // Index and flag are reset together, since either one alone could still mark the tutorial as
    // completed. No event is raised.
    Saved().StepIndexByTutorial[tutorialId] = 0;
    Saved().CompletedByTutorial[tutorialId] = false;
    _saveLoadService.SaveProgress();
}

std::optional<std::string> TutorialService::GetCurrentStepId(const std::string& tutorialId) const {
    if (!_stepsByTutorial.contains(tutorialId)) return std::nullopt;

    const std::vector<std::string>& steps = _stepsByTutorial.at(tutorialId);
    const int index = CurrentIndex(tutorialId);
    return index < std::ssize(steps) ? std::optional(steps[index]) : std::nullopt;
}

void TutorialService::CompleteStep(const std::string& tutorialId, const std::string& stepId) {
    if (GetCurrentStepId(tutorialId) != stepId || IsCompleted(tutorialId)) return;

    const int next = CurrentIndex(tutorialId) + 1;
    Saved().StepIndexByTutorial[tutorialId] = next;
    // Asked after the index has moved: with two steps, completing the second stores 2, no step is
    // left, and this is true.
    const bool wasLast = IsCompleted(tutorialId);
    Saved().CompletedByTutorial[tutorialId] = wasLast;

    // Handlers run after the new state is stored, so they already see the next step as current and
    // may complete it themselves.
    _onStepCompleted(tutorialId, stepId);
    if (wasLast) _onTutorialCompleted(tutorialId);
    _saveLoadService.SaveProgress();
}

bool TutorialService::IsCompleted(const std::string& tutorialId) const {
    if (!_stepsByTutorial.contains(tutorialId)) return false;

    const bool* completed = Saved().CompletedByTutorial.Find(tutorialId);
    // The flag keeps a finished tutorial finished even if its config later gains steps.
    return (completed && *completed) || !GetCurrentStepId(tutorialId);
}

void TutorialService::Register(const std::string& tutorialId,
                               const std::vector<std::string>& stepIds) {
    std::vector<std::string> steps;
    for (const std::string& step : stepIds) {
        // Blank and repeated ids are dropped, so A, blank, B, A becomes A, B and each id names one
        // position.
        if (!IsBlank(step) && !EnumerableExtensions::Contains(steps, step)) steps.push_back(step);
    }
    if (IsBlank(tutorialId) || steps.empty()) return;

    _stepsByTutorial[tutorialId] = std::move(steps);
    TutorialData& saved = Saved();
    // Defaults are written only where nothing is saved, so existing progress survives a restart.
    if (!saved.StepIndexByTutorial.Contains(tutorialId)) saved.StepIndexByTutorial[tutorialId] = 0;
    if (!saved.CompletedByTutorial.Contains(tutorialId))
        saved.CompletedByTutorial[tutorialId] = false;
}

int TutorialService::CurrentIndex(const std::string& tutorialId) const {
    const int* index = Saved().StepIndexByTutorial.Find(tutorialId);
    const auto count = static_cast<int>(_stepsByTutorial.at(tutorialId).size());
    // A saved index may not fit the present list. With three steps, 7 becomes 3, which means no
    // step is left, and -1 becomes 0.
    return index ? std::clamp(*index, 0, count) : 0;
}

} // namespace Game::Scripts::Infrastructure::Service
