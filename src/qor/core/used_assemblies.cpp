/*
 * Keeps the types that modules declare in one static table and finds them by module, then by class
 * name; an unknown module gives an empty list and no error.
 */
#include "qor/core/used_assemblies.h"

#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"

namespace Qor {
namespace {

struct State {
    std::map<std::string, std::vector<ObjectType>, std::less<>> types;
};

} // namespace

void UsedAssemblies::Declare(std::string_view assembly_name, const ObjectType& type) {
    Static<State>().types[std::string(assembly_name)].push_back(type);
}

std::vector<ObjectType> UsedAssemblies::TryGetTypes(std::string_view assembly_name) {
    const auto& types = Static<State>().types;
    const auto found = types.find(assembly_name);
    return found == types.end() ? std::vector<ObjectType>() : found->second;
}

std::optional<ObjectType> UsedAssemblies::TryGetType(std::string_view assembly_name,
                                                     std::string_view type_name) {
    // A dotted name such as "Game.Menu" becomes "Game::Menu" before it is compared.
    const std::string name = ReplaceAll(type_name, ".", "::");
    for (const ObjectType& type : TryGetTypes(assembly_name)) {
        // The type declared first wins when two namespaces hold classes of the same short name.
        if (FullTypeName(type.info) == name || TypeName(type.info) == name) return type;
    }
    return std::nullopt;
}

} // namespace Qor
