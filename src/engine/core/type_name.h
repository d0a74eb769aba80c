#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name with its namespaces, such as "Engine::Transform".
std::string FullTypeName(const std::type_info& type);

/// A class's name alone, such as "Transform".
std::string TypeName(const std::type_info& type);

} // namespace Engine
