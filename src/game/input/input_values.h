#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "game/windows/ui_id.h"

namespace Game::Scripts::Infrastructure::Service {

/// The latest value of each of a few inputs, in the order in which they were first set.
template <class Value>
class InputValues {
public:
    /// Zero for an id that has never been set.
    Value Get(UIId id) const {
        const size_t index = IndexOf(id);
        return index < _ids.size() ? _values[index] : Value{};
    }

    void Set(UIId id, Value value) {
        const size_t index = IndexOf(id);
        if (index < _ids.size()) {
            _values[index] = value;
        } else {
            _ids.push_back(id);
            _values.push_back(value);
        }
    }

    std::span<const UIId> Ids() const { return _ids; }

private:
    size_t IndexOf(UIId id) const { return std::ranges::find(_ids, id) - _ids.begin(); }

    std::vector<UIId> _ids;
    std::vector<Value> _values;
};

} // namespace Game::Scripts::Infrastructure::Service
