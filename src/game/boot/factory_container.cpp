/*
 * Finds factories by the name of the class they were set under, and merges what they hold into one
 * list. Each call builds a new list, so it shows the products of that moment: factories with 2 and
 * 3 readers give 5.
 */
#include "game/boot/factory_container.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace Game::Scripts::Infrastructure::Factories {

std::vector<IFactory*> FactoryContainer::Factories() const {
    std::vector<IFactory*> factories;
    for (const auto& [type, factory] : _factories) factories.push_back(factory);
    return factories;
}

std::vector<ISaveProgressReader*> FactoryContainer::ProgressReaders() const {
    std::vector<ISaveProgressReader*> readers;
    for (const auto& [type, factory] : _factories)
        std::ranges::copy(factory->ProgressReaders(), std::back_inserter(readers));
    return readers;
}

std::vector<ISavedProgress*> FactoryContainer::ProgressWriters() const {
    std::vector<ISavedProgress*> writers;
    for (const auto& [type, factory] : _factories)
        std::ranges::copy(factory->SavedProgresses(), std::back_inserter(writers));
    return writers;
}

// The name must match exactly: a factory set under an interface is not found under its concrete
// class.
IFactory& FactoryContainer::GetByType(const std::type_info& type) const {
    IFactory* const* factory = _factories.Find(FullTypeName(type));
    if (!factory) throw std::out_of_range("No factory is registered as " + TypeName(type));
    return **factory;
}

// The key is the `TType` given to `Set`, and `Get` casts back to it, so the factory must derive
// from that type.
void FactoryContainer::SetByType(const std::type_info& type, IFactory& factory) {
    _factories[FullTypeName(type)] = &factory;
}

} // namespace Game::Scripts::Infrastructure::Factories
