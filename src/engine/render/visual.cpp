/*
 * Keeps the enabled visuals in one list where each remembers its index, so removal needs no
 * search.
 */
#include "engine/render/visual.h"

#include "engine/core/statics.h"

namespace Engine {
namespace {

struct State {
    std::vector<Visual*> enabled;
};

} // namespace

std::span<Visual* const> Visual::Enabled() {
    return Static<State>().enabled;
}

void Visual::OnEnable() {
    std::vector<Visual*>& enabled = Static<State>().enabled;
    _place = enabled.size();
    enabled.push_back(this);
}

void Visual::OnDisable() {
    std::vector<Visual*>& enabled = Static<State>().enabled;
    // Disabling one that is not listed, such as a second time, changes nothing.
    if (_place >= enabled.size() || enabled[_place] != this) return;
    // The last visual fills the gap and must learn its new index.
    enabled[_place] = enabled.back();
    enabled[_place]->_place = _place;
    enabled.pop_back();
}

} // namespace Engine
