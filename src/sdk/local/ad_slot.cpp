/*
 * Counts down unscaled frame time while enabled and not loaded; when the time runs out, the slot
 * either counts as loaded or reports a failure and waits again.
 */
#include "sdk/local/ad_slot.h"

#include "engine/core/time.h"
#include "sdk/local/local_settings.h"

namespace Sdk {

void AdSlot::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) Unload();
}

void AdSlot::Unload() {
    _loaded = false;
    _secondsLeft = loadSeconds;
}

void AdSlot::Update() {
    if (!_enabled || _loaded) return;
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (_secondsLeft > 0) return;

    // Set before the checks, so that a failed load is tried again after 5 seconds and not on the
    // next frame.
    _secondsLeft = retrySeconds;
    if (!IsOnline()) return events.onFailedToLoad("No internet connection");
    if (LocalSettings::Get().adverts.noFill) return events.onFailedToLoad("No fill");
    _loaded = true;
    events.onLoaded();
}

void AdSlot::ReportImpression() const {
    events.onImpression({_type, "Placeholder", _type == AdType::Banner ? "" : "countdown"});
}

} // namespace Sdk
