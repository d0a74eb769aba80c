#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "qor/namespaces.h"

namespace Qor::Utility {

/// Covers something that needs the network while the device has none.
class NoInternetPlug : public Component, public IPointerDownHandler {
public:
    Ref<GameObject> plug;
    bool forAssetBundlesOnly = false; ///< Works only where the settings enable content bundles.
    CLASS_FIELDS(NoInternetPlug, Component, plug, forAssetBundlesOnly);

    void Refresh();
    void OnPointerDown(const PointerEventData&) override;

private:
    void OnEnable() override;
    void OnDisable() override { _action.Stop(); }

    Coroutine _action; ///< The check, once a second.
};

} // namespace Qor::Utility
