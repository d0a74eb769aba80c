#pragma once

namespace Engine {

void RegisterRendering();

} // namespace Engine
