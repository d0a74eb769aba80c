/*
 * Gives typed access to the run's one PreferenceStore. Each getter asks for the kind of value it
 * can use; `std::get_if` gives null both for another kind and for a null pointer, so a missing key
 * and a wrong type reach the fallback by the same path. Setters only pass the change to the store,
 * and Save flushes it.
 */
#include "engine/device/player_prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/preference_store.h"

namespace Engine {
namespace {

PreferenceStore& Store() {
    return Static<PreferenceStore>();
}

} // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const auto* value = std::get_if<int64_t>(Store().Find(key));
    // A whole number outside the range of int, such as 3000000000, gives the fallback and not a
    // wrapped value.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    // JSON has one kind of number, and other writers drop the ".0" of a whole one.
    const PreferenceValue* value = Store().Find(key);
    if (const auto* whole = std::get_if<int64_t>(value)) return static_cast<float>(*whole);

    const auto* real = std::get_if<double>(value);
    constexpr double most = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined, so 1e300 is first clamped to the
    // largest float.
    return real ? static_cast<float>(std::clamp(*real, -most, most)) : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Store().Find(key));
    return value ? *value : std::string(fallback);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    // Widened to the kind that GetInt looks for.
    Store().Set(key, int64_t{value});
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // A refused value leaves the key as it was.
    if (std::isfinite(value)) {
        Store().Set(key, Json(value).AsNumber()); // As 0.1, not 0.10000000149.
    } else {
        Log::Error("Preferences: {} cannot be stored under \"{}\"", value, key);
    }
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void PlayerPrefs::DeleteAll() {
    Store().Clear();
}

void PlayerPrefs::Save() {
    Store().Flush();
}

// An empty optional tells a missing text apart from one that is stored but empty.
std::optional<std::string> PlayerPrefs::GetBackupString(std::string_view key) {
    const auto* value = std::get_if<std::string>(Store().FindInBackup(key));
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace Engine
