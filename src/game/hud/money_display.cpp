/*
 * Keeps a text in step with the quantity of one item. While enabled it listens to the inventory,
 * and a changed quantity starts a sequence that counts, tints and then pops the text.
 * `_currentValue` holds the latest quantity, not the number on the screen at that moment.
 */
#include "game/hud/money_display.h"

#include <cmath>
#include <utility>

#include "engine/tween/tweens.h"
#include "game/toolbox/number_formatter.h"

namespace Game::Scripts::UI::Main {

void MoneyDisplay::RefreshImmediate() {
    _currentValue = _inventoryService->GetItemQuantity(itemConfig->Id);
    count->SetText(NumberFormatter::Format(_currentValue));
    count->SetColor(Colors::White);
    count->GetTransform().SetLocalScale(Vector3(1));
}

void MoneyDisplay::HandleInventoryUpdate() {
    const int value = _inventoryService->GetItemQuantity(itemConfig->Id);
    // Updates that leave this item's quantity alone must not start the animation.
    if (value == _currentValue) return;

    AnimateValueChange(_currentValue, value);
    // Stored at once, so a change from 100 to 150 followed by one to 170 starts the second count
    // at 150, even if the first had not finished.
    _currentValue = value;
}

void MoneyDisplay::AnimateValueChange(int oldValue, int newValue) {
    _sequence.Kill();
    // The shrinking half of `Pop` starts outside the sequence, so killing the sequence does not
    // reach it.
    Tweens::Kill(count->GetTransform(), true);

    const Color flash = oldValue < newValue ? gainColor : spendColor;
    // With `animDuration` at 0.5, the count takes 0.5 seconds and the flash comes in over its
    // first 0.25. The return to white then takes 0.25, as do the two halves of the pop.
    _sequence = Tweens::Sequence(*this)
                    .Append(CountUp(oldValue, newValue))
                    .Join(Tint(count->GetColor(), flash))
                    .Append(Tint(flash, Colors::White))
                    .Join(Pop());
}

void MoneyDisplay::OnEnable() {
    if (!std::exchange(_isInitialized, true)) icon->SetSprite(itemConfig->Icon);
    _inventoryService->OnAnyItemUpdate() += {this, &MoneyDisplay::HandleInventoryUpdate};
    // Catches up on changes missed while disabled, and clears any colour or scale that a killed
    // sequence left halfway.
    RefreshImmediate();
}

void MoneyDisplay::OnDisable() {
    if (_inventoryService)
        _inventoryService->OnAnyItemUpdate() -= {this, &MoneyDisplay::HandleInventoryUpdate};
    _sequence.Kill();
}

Tween MoneyDisplay::CountUp(int from, int to) {
    // The tween carries the fraction, because a float cannot hold a large count exactly.
    const auto show = [this, from, to](float fraction) {
        const double value = std::lerp(from, to, fraction);
        count->SetText(NumberFormatter::Format(static_cast<int>(std::llround(value))));
    };
    return Tweens::To(*this, 0, 1, animDuration, show).SetEase(Ease::OutQuad);
}

Tween MoneyDisplay::Tint(Color from, Color to) {
    const auto tint = [this, from, to](float fraction) {
        count->SetColor(Lerp(from, to, fraction));
    };
    return Tweens::To(*this, 0, 1, animDuration * 0.5f, tint);
}

Tween MoneyDisplay::Pop() {
    const float seconds = animDuration * 0.25f;
    const auto shrink = [this, seconds] {
        Tweens::Scale(count->GetTransform(), 1, seconds).SetEase(Ease::InOutQuad);
    };
    return Tweens::Scale(count->GetTransform(), 1.2f, seconds)
        .SetEase(Ease::OutBack)
        .OnComplete({this, shrink});
}

} // namespace Game::Scripts::UI::Main
