#pragma once

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor {

/// The game's scenes, each named as it is in assets/Scenes.
NAMED_ENUM(Scenes, None, MainMenu, RateMeScene, PurchaseMeNew, NewAdsDemo, GameScene);

} // namespace Qor
