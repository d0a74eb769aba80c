/*
 * Compares the overlapping pairs of this step with those of the step before. Note collects pairs
 * in _now; Report sorts them, drops repeats, announces exits and then enters, and keeps them as
 * the next _before. Pairs are matched by key with a binary search, so both lists have to be sorted
 * before Has is asked.
 */
#include "engine/physics/trigger_tracker.h"

namespace Engine {
namespace {

using Message = void (ITriggerListener::*)(Collider&);

std::uint64_t Pack(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

std::uint64_t Identity(const Collider& collider) {
    return Pack(collider.GetHandle().slot, collider.GetHandle().generation);
}

void Tell(const Collider& own, Message message, Collider& other) {
    // By index, because a listener may add components.
    const GameObject& object = own.GetGameObject();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* listener = dynamic_cast<ITriggerListener*>(object.Components()[i].get());
        if (listener) Guard([&] { (listener->*message)(other); });
    }
}

void TellBoth(Ref<Collider> a, Ref<Collider> b, Message message) {
    // A collider destroyed since it was noted leaves nothing to refer to, and then neither side is
    // told.
    if (!a || !b) return;
    Tell(*a, message, *b);
    Tell(*b, message, *a);
}

} // namespace

void TriggerTracker::Note(Collider& a, Collider& b) {
    // Putting the lower id first gives objects 5 and 9 one key, whichever is named first.
    if (a.GetGameObject().Id() > b.GetGameObject().Id()) return Note(b, a);
    const std::uint64_t objects = Pack(a.GetGameObject().Id(), b.GetGameObject().Id());
    _now.push_back({{objects, Identity(a), Identity(b)}, a, b});
}

void TriggerTracker::Report() {
    std::ranges::sort(_now, {}, &Overlap::key);
    _now.erase(std::ranges::unique(_now, {}, &Overlap::key).begin(), _now.end());

    for (const Overlap& overlap : _before) {
        if (!Has(_now, overlap)) TellBoth(overlap.a, overlap.b, &ITriggerListener::OnTriggerExit);
    }
    for (const Overlap& overlap : _now) {
        if (!Has(_before, overlap))
            TellBoth(overlap.a, overlap.b, &ITriggerListener::OnTriggerEnter);
    }
    // The list carries over already sorted, and clearing the other keeps its memory for the next
    // step.
    std::swap(_before, _now);
    _now.clear();
}

bool TriggerTracker::Has(const std::vector<Overlap>& sorted, const Overlap& overlap) {
    return std::ranges::binary_search(sorted, overlap.key, {}, &Overlap::key);
}

} // namespace Engine
