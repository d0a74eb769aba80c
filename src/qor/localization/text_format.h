#pragma once

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor {

/// The layout of the text tables. The two JSON values mean the same, as do the two XML values;
/// `Obsolete` is comma-separated.
NAMED_ENUM(TextFormat, None, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot,
           XmlSeveralRoot);

inline bool IsJson(TextFormat format) {
    return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}

inline bool IsXml(TextFormat format) {
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

} // namespace Qor
