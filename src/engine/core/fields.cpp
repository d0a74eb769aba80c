/*
 * Pairs names cut from one literal with record members as the list is built, then matches JSON
 * members to that list by name when reading and follows the list's order when writing.
 */
#include "engine/core/fields.h"

#include "engine/core/strings.h"

namespace Engine {

FieldList::FieldList() {
    _fields.reserve(16);
}
FieldList::~FieldList() = default;

void FieldList::Append(Field field) {
    _fields.push_back(field);
}

std::string_view FieldList::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "ItemId, SlotIndex" this leaves " SlotIndex", whose space is trimmed on the next call.
    // The last name has no comma after it, so the minimum keeps the cut within the text.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name).substr(Trim(name).starts_with('_') ? 1 : 0);
}

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

void FieldList::Read(const Json& json, const Reader& reader) const {
    for (const Json::Member& member : json.AsObject()) {
        Within(member.first, [&] {
            if (const Field* field = Find(member.first)) return field->Read(member.second, reader);
            if (reader.rejectsUnknown) throw JsonError("there is no such field");
        });
    }
    if (!reader.requiresAll) return;
    for (const Field& field : _fields) {
        // The lookup itself throws for an absent member, so this pass rejects both absent and null
        // fields.
        if (json[field.Name()].IsNull()) throw JsonError("must not be null").Within(field.Name());
    }
}

Json FieldList::Write() const {
    Json::Members members;
    members.reserve(_fields.size());
    for (const Field& field : _fields) members.emplace_back(field.Name(), field.Write());
    return members;
}

} // namespace Engine
