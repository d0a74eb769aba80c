/*
 * Keeps a sorted list of registered views and tells them to show or hide, so that just those
 * sharing the highest order are visible. Changes end in Refresh, which compares what a view was
 * last told with what should hold now and notifies those that differ. The list and the global
 * switch live in one static State, which also follows full-screen adverts. Callbacks may re-enter
 * the manager, so code after a notification must not rely on earlier iterators or nodes.
 */
#include "qor/gui/ordered_views.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"
#include "qor/core/ads_interop.h"
#include "qor/core/editor_bridge.h"
#include "qor/core/service_container.h"

namespace Qor {
namespace {

using ViewNode = OrderedViewsManager::ViewNode;

/// Marks the service host as the manager's home in an editor's inspector.
class OrderedViewsComponent : public Component {};

struct State {
    State() {
        AdsInterop::OnFullscreenAdVisibilityChanged() +=
            [](bool adVisible) { OrderedViewsManager::SetVisibility(!adVisible); };
    }

    OrderedViewsManager::Nodes nodes;
    bool global_visible = !AdsInterop::isFullscreenAdVisible();
};

void DropLost() {
    Static<State>().nodes.remove_if([](const ViewNode& node) {
        if (node.value) return false;
        Log::Warning(
            "Ordered Views: The view with order {} was removed from memory before "
            "`this.RemoveView()` was called.\nPlease check if you forgot to call "
            "`this.RemoveView()` in the view's life cycle.",
            node.order);
        return true;
    });
}

void Drop(Ref<IOrderedView> view) {
    Static<State>().nodes.remove_if([&](const ViewNode& node) { return node.value == view; });
}

/// A view that fails is dropped. The view may change the list, so `node` ends with this call.
void TryVisibilityChange(ViewNode& node, bool visible) {
    // Recorded before the call, so that a Refresh started from inside the callback finds this node
    // up to date and does not notify it again.
    node.visible = visible;
    // A copy, because the callback may erase the node that holds the original.
    const Ref<IOrderedView> view = node.value;
    if (!Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); })) Drop(view);
}

} // namespace

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    if (Utils::isEditor()) ServiceContainer::container().GetOrAddComponent<OrderedViewsComponent>();
    DropLost();

    Nodes& nodes = Static<State>().nodes;
    if (const auto own = std::ranges::find(nodes, view, &ViewNode::value); own != nodes.end()) {
        // Asking for 0 while already sharing the top order keeps the place: with orders 1, 2, 2 a
        // view at 2 stays, while the view at 1 is erased and comes back at 3.
        if (own->order == (order == 0 ? nodes.back().order : order)) return Refresh();
        nodes.erase(own);
    }
    if (order == 0) order = GetNextOrder();

    // The search lands behind equal orders, which keeps the oldest first and makes `above` the end
    // unless a strictly higher order exists.
    const auto above = std::ranges::upper_bound(nodes, order, {}, &ViewNode::order);
    ViewNode& node = *nodes.insert(above, {view, order});
    if (above != nodes.end()) {
        const IOrderedView& top = *nodes.back().value;
        Log::Info(
            "Ordered Views: You added new View with low order and call hide.\n"
            "Your order: {} < top order: {} of {}",
            order, nodes.back().order, FullTypeName(typeid(top)));
    }
    // A new view may well be showing, so it hears that it has to hide as well.
    if (above != nodes.end() || !Static<State>().global_visible) TryVisibilityChange(node, false);
    Refresh();
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    Drop(view);
    Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(Static<State>().global_visible, visible) != visible) Refresh();
}

bool OrderedViewsManager::IsVisibilityAny() {
    return Static<State>().global_visible && topNode();
}

int OrderedViewsManager::GetNextOrder() {
    // Capped before adding, so a top order at the int maximum yields that maximum again instead of
    // overflowing.
    return topNode() ? std::min(topNode()->order, std::numeric_limits<int>::max() - 1) + 1 : 1;
}

const OrderedViewsManager::Nodes& OrderedViewsManager::nodes() {
    return Static<State>().nodes;
}

const ViewNode* OrderedViewsManager::topNode() {
    return nodes().empty() ? nullptr : &nodes().back();
}

const ViewNode* OrderedViewsManager::lowestNode() {
    return nodes().empty() ? nullptr : &nodes().front();
}

void OrderedViewsManager::Refresh() {
    State& state = Static<State>();
    const auto isOutOfDate = [&](const ViewNode& node) {
        return node.visible != (state.global_visible && node.order == state.nodes.back().order);
    };
    // The search starts over after each view, which may have added or removed others.
    while (true) {
        DropLost();
        // With A shown at order 1 and B added at 2, the reverse search first finds B and shows it,
        // then finds A and hides it.
        const auto node = std::find_if(state.nodes.rbegin(), state.nodes.rend(), isOutOfDate);
        if (node == state.nodes.rend()) return;
        TryVisibilityChange(*node, !node->visible);
    }
}

} // namespace Qor
