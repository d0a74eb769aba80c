#pragma once

#include "engine/scene/component.h"
#include "qor/gui/authored_event.h"
#include "qor/gui/ordered_views.h"

namespace Qor {

/// Makes its object an ordered view, which the manager switches off and on.
class OrderedGameObject : public Component, public IOrderedView {
public:
    int order = 0; ///< 0 means one above the current top.
    /// Raised after the manager has switched the object on or off.
    AuthoredEvent OnShown, OnHide;
    CLASS_FIELDS(OrderedGameObject, Component, order, OnShown, OnHide);

    void OnVisibilityChanged(bool visible) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

    bool _naturalChange = true; ///< False while it is the manager that switches the object.
};

} // namespace Qor
