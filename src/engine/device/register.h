#pragma once

namespace Engine {

/// Joins web requests and the preference store to the frame loop.
void RegisterDevice();

} // namespace Engine
