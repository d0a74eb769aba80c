/*
 * Parses XML with pugixml and rebuilds its element tree as JSON for `FromXml` to read records
 * from. An element becomes a list, an object, a text or null, tried in that order.
 */
#include "engine/device/xml.h"

#include <pugixml.hpp>

namespace Engine {
namespace {

Json Convert(const pugi::xml_node& element, const std::string& entryName, int depth) {
    // Bounds the recursion; the root is at depth 1.
    if (depth > Json::maxDepth) throw XmlError("The XML is nested too deeply");

    // One child of the entry name is enough to make a list, and the element's attributes and other
    // children are then left out.
    if (element.child(entryName.c_str())) {
        Json::Array entries;
        for (const pugi::xml_node& entry : element.children(entryName.c_str())) {
            entries.push_back(Convert(entry, entryName, depth + 1));
        }
        return entries;
    }

    Json::Members members;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        members.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        members.emplace_back(child.name(), Convert(child, entryName, depth + 1));
    }
    if (!members.empty()) return members;
    // Reached only without attributes or child elements, so text beside either is lost. For an
    // empty root, `FromXml` gives a default record.
    return element.text().empty() ? Json() : Json(element.text().get());
}

} // namespace

std::optional<Json> XmlToJson(std::string_view text, const XmlLayout& layout) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    }

    const pugi::xml_node root = document.document_element();
    if (root.name() != layout.root) return std::nullopt;
    return Convert(root, std::string(layout.entry), 1);
}

} // namespace Engine
