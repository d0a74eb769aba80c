/*
 * Collects the roots of changed layout trees and lays them out from the top down. `MarkDirty`
 * climbs to the root and queues it; `Flush` runs `Arrange` on it, the whole tree across and then
 * the whole tree down, so heights can depend on widths.
 */
#include "engine/ui/layout.h"

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

/// Laying out one tree may resize another. Trees that keep resizing each other go on next frame.
constexpr int maxRounds = 8;

// Two lists, so that roots marked during a round wait for the next one and do not disturb the
// loop. `current` is set while a flush runs.
struct LayoutQueue {
    std::vector<Ref<RectTransform>> waiting, running;
    const RectTransform* current = nullptr;
};

/// The top of the chain of layout groups that the rectangle is a part of.
RectTransform& RootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    return parent && parent->parts.layoutGroup ? RootOf(*parent) : rect;
}

void Arrange(RectTransform& rect, RectAxis axis) {
    // The fitter goes first, because the group divides the size that it sets. Children follow once
    // the group has placed them.
    if (rect.parts.fitter) rect.parts.fitter->Fit(axis);
    LayoutGroup* group = rect.parts.layoutGroup.Get();
    if (!group) return;

    group->Arrange(axis);
    for (const Ref<RectTransform>& child : rect.Children()) Arrange(*child, axis);
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform& root = RootOf(rect);
    if (!root.parts.layoutGroup && !root.parts.fitter) return;

    LayoutQueue& queue = Static<LayoutQueue>();
    // A tree's own pass resizes its parts, which must not queue it again. The flag keeps a root
    // from being queued twice.
    if (&root == queue.current || std::exchange(root._awaitsLayout, true)) return;
    queue.waiting.push_back(root);
}

void Layout::Rebuild(RectTransform& rect) {
    rect._childrenChanged = true; // Some may have been destroyed in this frame.
    MarkDirty(rect);
    Flush();
}

void Layout::Flush() {
    LayoutQueue& queue = Static<LayoutQueue>();
    // A call from within a pass leaves its root to the rounds of the outer flush.
    if (queue.current) return;

    for (int round = 0; round < maxRounds && !queue.waiting.empty(); ++round) {
        queue.running.swap(queue.waiting);
        for (const Ref<RectTransform>& root : queue.running) {
            // The rectangle may have been destroyed while it waited.
            if (!root) continue;
            // Cleared before the run, so that another tree can queue this one again.
            root->_awaitsLayout = false;
            queue.current = root.Get();
            for (RectAxis axis : {Horizontal, Vertical}) Guard([&] { Arrange(*root, axis); });
        }
        queue.running.clear();
        queue.current = nullptr;
    }
}

LayoutSize Layout::Measure(RectTransform& rect, RectAxis axis) {
    const RectTransform::Parts& parts = rect.parts;
    LayoutSize size;
    if (parts.layoutGroup) {
        size = parts.layoutGroup->Measure(axis);
    } else if (parts.graphic) {
        size = parts.graphic->Measure(axis);
    }
    if (parts.layoutElement) size = parts.layoutElement->Overrule(size, axis);
    // The minimum wins: a minimum of 50 with a preferred size of 30 asks for 50.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

} // namespace Engine
