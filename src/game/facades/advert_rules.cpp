/*
 * Puts the game's own banner rules in front of the framework's: a barred scene is reported as
 * having no visible banner and a scene with an override gets its own position, while the base
 * class answers for the rest.
 */
#include "game/facades/advert_rules.h"

#include "qor/core/awake_static.h"

namespace Qor::ADS {

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    TakeOver(std::make_shared<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
    return !not_allowed_scenes.contains(scene_name) &&
           SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
    const auto found = position_override_scenes.find(scene_name);
    return found != position_override_scenes.end()
               ? found->second
               : SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

} // namespace Qor::ADS
