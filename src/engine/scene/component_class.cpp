/*
 * Keeps one shared table from class names to the functions that make and inject components.
 */
#include "engine/scene/component_class.h"

#include <map>
#include <stdexcept>

#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

struct Classes {
    std::map<std::string, ComponentClass, std::less<>> byName;
};

} // namespace

void ComponentClass::Add(const std::type_info& type, ComponentClass componentClass) {
    // `emplace` leaves an existing entry as it is, so adding a class again with the same `make`
    // passes, while another `make` under that name throws.
    const auto entry = Static<Classes>().byName.emplace(TypeName(type), componentClass).first;
    if (entry->second.make != componentClass.make) {
        throw std::logic_error("Two component classes are named " + entry->first);
    }
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto& classes = Static<Classes>().byName;
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

} // namespace Engine
