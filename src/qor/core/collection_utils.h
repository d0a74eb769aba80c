#pragma once

#include <vector>

namespace Qor::Utils {

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
}

template <class Collection>
auto CopyList(const Collection& collection) {
    return std::vector(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
}

/// An index outside the array gives a plain copy.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

} // namespace Qor::Utils
