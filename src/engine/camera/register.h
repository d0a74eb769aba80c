#pragma once

namespace Engine {

void RegisterVirtualCameras();

} // namespace Engine
