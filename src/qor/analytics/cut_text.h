#pragma once

#include "engine/core/strings.h"
#include "qor/namespaces.h"

namespace Qor {

/// The first `limit` characters of a UTF-8 text.
inline std::string_view CutText(std::string_view text, size_t limit) {
    size_t end = 0;
    for (size_t count = 0; count < limit && end < text.size(); ++count) DecodeUtf8(text, end);
    return text.substr(0, end);
}

} // namespace Qor
