#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/namespaces.h"

namespace Game::Scripts::Additional::Extensions::EnumerableExtensions {

template <class Sequence, class Value>
bool Contains(const Sequence& sequence, const Value& value) {
    return std::ranges::find(sequence, value) != std::ranges::end(sequence);
}

/// Calls `action` with each element, and with its index as well if it takes one.
template <class Sequence, class Function>
void ForEach(Sequence&& sequence, Function action) {
    int index = 0;
    for (auto&& element : sequence) {
        if constexpr (std::is_invocable_v<Function&, decltype(element), int>) {
            std::invoke(action, element, index++);
        } else {
            std::invoke(action, element);
        }
    }
}

/// Moves `index` on, from the last element round to the first. Throws when there are none.
template <class T>
T GetNext(const std::vector<T>& source, int& index) {
    index = index < std::ssize(source) - 1 ? index + 1 : 0;
    return source.at(index);
}

/// The element after `current`; the first when `current` is the last or is not there.
template <class T>
T GetNextOrFirst(const std::vector<T>& source, const std::type_identity_t<T>& current) {
    int index = static_cast<int>(std::ranges::find(source, current) - source.begin());
    return GetNext(source, index);
}

template <class T>
std::vector<T> Randomize(std::vector<T> elements) {
    for (int count = static_cast<int>(elements.size()); count > 1; --count)
        std::swap(elements[count - 1], elements[Random::Range(0, count)]);
    return elements;
}

/// A default `T` when there are none.
template <class T>
T GetRandomElement(const std::vector<T>& elements) {
    return elements.empty() ? T{} : elements[Random::Range(0, static_cast<int>(elements.size()))];
}

/// All of them when there are fewer.
template <class T>
std::vector<T> TakeLast(const std::vector<T>& source, int number) {
    return {source.end() - std::clamp<std::ptrdiff_t>(number, 0, std::ssize(source)), source.end()};
}

/// The `T` beside the collider of each ray hit that has one.
template <class T, class Hits>
std::vector<Ref<T>> CastToComponent(const Hits& raycastHit2D) {
    std::vector<Ref<T>> components;
    for (const auto& hit : raycastHit2D) {
        if (!hit.collider) continue;
        if (const Ref<T> found = hit.collider->template GetComponent<T>())
            components.push_back(found);
    }
    return components;
}

} // namespace Game::Scripts::Additional::Extensions::EnumerableExtensions
