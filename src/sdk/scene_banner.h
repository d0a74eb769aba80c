#pragma once

#include "engine/scene/component.h"
#include "sdk/adverts.h"

namespace Sdk {

/// The mediation service's own way to a banner: shows the standard one while it is enabled. The
/// framework leaves the banner alone in a scene that has one.
class SceneBanner final : public Component {
public:
    CLASS_FIELDS(SceneBanner, Component, _position);

private:
    void Update() override;
    void OnDisable() override;

    AdPosition _position = AdPosition::BottomCenter;
    IBannerView* _view = nullptr;
};

} // namespace Sdk
