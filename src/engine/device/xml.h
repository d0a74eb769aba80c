#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/fields.h"

namespace Engine {

/// A document that is not well-formed XML.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The element names of a document that its record's fields do not give.
struct XmlLayout {
    std::string_view root;
    std::string_view entry; ///< An element that holds elements of this name is a list of them.
};

/// The root element as a JSON value; none when the root has another name. Throws `XmlError`.
std::optional<Json> XmlToJson(std::string_view text, const XmlLayout& layout);

/// Reads a document onto a plain record whose fields are texts, named enums, records and lists.
/// Attributes and child elements fill the fields of their names, and any others are passed over.
/// None when the root has another name. Throws `XmlError`, or `JsonError` for a misshapen field.
template <class Record>
std::optional<Record> FromXml(std::string_view text, const XmlLayout& layout) {
    const std::optional<Json> root = XmlToJson(text, layout);
    if (!root) return std::nullopt;
    return root->IsNull() ? Record{} : FromJson<Record>(*root, Readers::Plain);
}

} // namespace Engine
