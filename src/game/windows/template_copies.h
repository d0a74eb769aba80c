#pragma once

#include <vector>

#include "engine/scene/instantiate.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Window {

/// The copies of a template that fill a list on screen, each known by its component `T`.
template <class T>
class TemplateCopies {
public:
    /// Makes one more, as the last child of `parent`. Throws for a template without a `T`.
    T& Add(const Template& source, const Component& parent) {
        T& copy = *Instantiate(source, parent.GetTransform())->GetComponent<T>();
        _copies.emplace_back(copy);
        return copy;
    }

    /// Destroys all but the first `count`. They leave their layout at once.
    void Keep(int count) {
        for (; Count() > count; _copies.pop_back()) {
            if (!_copies.back()) continue;
            _copies.back()->GetGameObject().SetActive(false);
            Destroy(_copies.back()->GetGameObject());
        }
    }
    void Clear() { Keep(0); }

    int Count() const { return static_cast<int>(_copies.size()); }
    T& operator[](int index) const { return *_copies.at(index); }
    auto begin() const { return _copies.begin(); }
    auto end() const { return _copies.end(); }

private:
    std::vector<Ref<T>> _copies;
};

} // namespace Game::Scripts::UI::Window
