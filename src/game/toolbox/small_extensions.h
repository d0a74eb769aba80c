#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"
#include "game/boot/coroutine_runner.h"

namespace Game::Scripts::Additional::Extensions {

namespace RigidbodyExtensions {

/// Pins a body to its place and leaves it free to turn. Both do nothing for a missing body.
void FreezeMovement(Ref<Rigidbody> body);
void UnfreezeMovement(Ref<Rigidbody> body);

} // namespace RigidbodyExtensions

namespace TimeSpanExtensions {

/// Minutes, seconds and milliseconds: 83.5 s gives 01:23:500.
std::string ToFormattedString(TimeSpan span);

} // namespace TimeSpanExtensions

namespace CoroutineRunnerExtensions {

void StopCoroutineSafely(Ref<ICoroutineRunner> runner, const Coroutine& routine);

} // namespace CoroutineRunnerExtensions

namespace DataExtensions {

template <class T>
std::string ToJson(const T& record) {
    return Engine::ToJson(record).Dump();
}

/// Throws `JsonError` for text that is no `T`.
template <class T>
T ToDeserialized(std::string_view json) {
    return FromJson<T>(Json::Parse(json), Readers::Plain);
}

} // namespace DataExtensions

} // namespace Game::Scripts::Additional::Extensions
