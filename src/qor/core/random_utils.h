#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/random.h"
#include "qor/namespaces.h"

namespace Qor {
namespace Utils {

inline bool RandomBool() {
    return Random::Value() > 0.5f;
}

/// Throws for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// The first match going round from a random index, or that index when nothing matches. Throws
/// for an empty list.
template <class T, class Predicate>
int GetRandomIndex(const std::vector<T>& list, Predicate predicate) {
    if (list.empty()) throw std::invalid_argument("Get Random Element from empty list");
    const int count = static_cast<int>(list.size());
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        if (const int index = (start + step) % count; predicate(list[index])) return index;
    }
    return start;
}

template <class T, class Predicate>
T GetRandomElement(const std::vector<T>& list, Predicate predicate) {
    return list[GetRandomIndex(list, predicate)];
}

template <NamedEnum Enum>
Enum GetRandomEnum() {
    return GetRandomElement(EnumValues<Enum>());
}

template <class T>
void ShuffleThis(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (int n = static_cast<int>(list.size()); n > 0; --n) {
        std::iter_swap(list.begin() + n - 1, list.begin() + Random::Range(0, n));
    }
}

/// The list shuffled; without `create_copy`, the list itself is changed too.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list, bool create_copy = true) {
    std::vector<T> shuffled = list;
    ShuffleThis(shuffled);
    if (!create_copy) list = shuffled;
    return shuffled;
}

} // namespace Utils

/// A list that deals its elements in a shuffled cycle, so that none repeats before all have come.
template <class T>
class RandomList : public std::vector<T> {
public:
    explicit RandomList(size_t capacity = 0) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> collection) : std::vector<T>(std::move(collection)) {}

    /// A default value when the list is empty. Reshuffles once the size has changed by two.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(count - _last_shuffled) > 1) {
            Utils::ShuffleThis(*this);
            _last_shuffled = count;
            _index = 0;
        }
        _index = (_index + 1) % count;
        return (*this)[_index];
    }

    /// Makes the next `Get` reshuffle.
    void ForceShuffle() { _last_shuffled = never; }

private:
    static constexpr int never = -3;

    int _last_shuffled = never; ///< The size at the last shuffle.
    int _index = 0;
};

} // namespace Qor
