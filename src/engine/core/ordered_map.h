#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A small map from texts that keeps its entries in the order in which they were added.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    /// The value of a key, added when it is missing.
    Value& operator[](std::string_view key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value()).second;
    }

    /// Null when the key is missing.
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(std::string_view key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
