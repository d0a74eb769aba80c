#pragma once

namespace Engine {

/// Adds sound sources and the listener, and moves sound on at the end of each frame.
void RegisterAudio();

} // namespace Engine
