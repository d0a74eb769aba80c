/*
 * Answers every icon lookup through one linear search over a list of records. The public methods
 * differ only in the list and the key field they pass.
 */
#include "game/config/icon_database.h"

#include <algorithm>

namespace Game::Scripts::Infrastructure::Data {
namespace {

template <class Record, class Key>
Ref<Sprite> FindImage(const std::vector<Record>& records, Key Record::*field, Key key) {
    // The first match wins: if two records share a key, the later one is never shown. No match
    // gives an empty reference, which callers must expect.
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : found->Image;
}

} // namespace

Ref<Sprite> IconDatabase::GetTypeImage(Type type) const {
    return FindImage(TypeGrades, &TypeGrade::Type, type);
}

Ref<Sprite> IconDatabase::GetRareImage(Rare rare) const {
    return FindImage(RareGrades, &RareGrade::Rare, rare);
}

Ref<Sprite> IconDatabase::GetPetIcon(PetType petType) const {
    return FindImage(PetIcons, &PetIcon::PetType, petType);
}

Ref<Sprite> IconDatabase::GetEggIcon(Type type) const {
    return FindImage(EggIcons, &EggIcon::Type, type);
}

Ref<Sprite> IconDatabase::GetConveyorIcon(Type type) const {
    return FindImage(ConveyorIcons, &ConveyorIcon::Type, type);
}

} // namespace Game::Scripts::Infrastructure::Data
