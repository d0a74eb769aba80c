#pragma once

namespace Qor {

/// Adds the fade screen and the scene loader's start-up.
void RegisterSceneLoader();

} // namespace Qor
