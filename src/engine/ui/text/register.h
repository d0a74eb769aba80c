#pragma once

namespace Engine {

void RegisterText();

} // namespace Engine
