#pragma once

namespace Engine {

/// Lets the frame loop step routines and tasks.
void RegisterAsync();

} // namespace Engine
