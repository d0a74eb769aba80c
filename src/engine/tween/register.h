#pragma once

namespace Engine {

/// Lets the frame loop step tweens.
void RegisterTweens();

} // namespace Engine
