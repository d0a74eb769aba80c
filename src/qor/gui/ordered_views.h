#pragma once

#include <list>

#include "engine/core/ref.h"
#include "qor/namespaces.h"

namespace Qor {

/// An overlay that must not stand on top of another. The class is also an `Object`.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;

    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Lets only the views of the highest order be visible, and none during a full-screen advert.
/// It does not keep a view alive; one that vanishes without leaving is dropped with a warning.
class OrderedViewsManager {
public:
    struct ViewNode {
        Ref<IOrderedView> value; ///< None when the view is lost.
        int order = 0;
        bool visible = false; ///< As last told to the view.

        bool Equals(const IOrderedView& view) const { return value.Get() == &view; }
    };
    /// The lowest order first; among equals, the oldest.
    using Nodes = std::list<ViewNode>;

    /// Registers a view or changes its order. 0 means one above the current top.
    static void AddView(Ref<IOrderedView> view, int order = 0);
    /// The view itself is not told.
    static void RemoveView(Ref<IOrderedView> view);
    /// False hides every view.
    static void SetVisibility(bool visible);

    static bool IsVisibilityAny();
    static int GetNextOrder();

    /// Good until the next change; the two ends are null when nothing is registered.
    static const Nodes& nodes();
    static const ViewNode* topNode();
    static const ViewNode* lowestNode();

private:
    /// Tells each view whose visibility has changed, from the top down.
    static void Refresh();
};

} // namespace Qor
