/*
 * Runs a roll as nested coroutines: Shuffle flashes random figures, Reveal picks the one of the
 * requested kind, and then the completion is called. Show keeps track of the single visible
 * figure, so the steps hand over by calling it. The result is fixed by the caller, and the shuffle
 * has no influence on it.
 */
#include "game/garden/pet_roller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Game::Scripts::GardenEntity {

void PetRoller::PlayRoll(PetType kind, Action<> onComplete) {
    StopCoroutine(_rollRoutine);
    _rollRoutine = StartCoroutine(Roll(kind, std::move(onComplete)));
}

Routine PetRoller::Roll(PetType kind, Action<> onComplete) {
    // Even with nothing to show, the completion below still runs, so the caller is not left
    // waiting.
    if (petContainers.empty()) {
        Log::Error("[PetRoller] '{}' has no pet containers.", Name());
    } else {
        co_yield Shuffle();
        Reveal(kind);
    }
    onComplete();
    // The completion has brought the real pet.
    Show(nullptr);
}

Routine PetRoller::Shuffle() {
    // Show hides just the figure it put up itself, so figures left active in the scene are hidden
    // here.
    for (const PetContainer& container : petContainers) container.Pet->SetActive(false);
    ThrowConfetti();

    RandomStream random = Random::Fork();
    for (float elapsed = 0; elapsed < rollDuration;) {
        Show(petContainers[random.Range(0, static_cast<int>(petContainers.size()))].Pet);
        const float progress = elapsed / rollDuration;
        // Squaring keeps the pace fast early on. With the default values, halfway gives 0.05 + 0.2
        // * 0.25 = 0.1 seconds, where a straight line would give 0.15.
        const float delay = Lerp(minDelay, maxDelay, progress * progress);
        co_yield WaitForSeconds(delay);
        elapsed += delay;
    }
    Show(nullptr);
}

void PetRoller::Reveal(PetType kind) {
    ThrowConfetti();
    const auto winner = std::ranges::find(petContainers, kind, &PetContainer::PetType);
    if (winner == petContainers.end()) return;

    Show(winner->Pet);
    Tweens::Scale(winner->Pet->GetTransform(), 1.2f, 0.25f)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::OutBack);
}

void PetRoller::Show(Ref<GameObject> figure) {
    if (_current) _current->SetActive(false);
    _current = figure;
    if (_current) _current->SetActive(true);
}

void PetRoller::ThrowConfetti() {
    if (confetti) confetti->Play();
}

} // namespace Game::Scripts::GardenEntity
