#pragma once

namespace Engine {

/// Lets the frame loop load scenes, and start, update and destroy their objects.
void RegisterScenes();

} // namespace Engine
