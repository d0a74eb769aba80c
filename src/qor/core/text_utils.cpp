/*
 * Strips numeric character references from text and computes MD5 sums.
 */
#include "qor/core/text_utils.h"

#include "engine/device/md5.h"

namespace Qor::Utils {

std::string UnencodeHtml(std::string_view text) {
    std::string plain;
    while (true) {
        const size_t start = text.find("&#");
        const size_t end = text.find(';', start);
        // Without a "&#", `start` is npos and the search for ";" fails too, so one test covers
        // both cases.
        if (end == std::string_view::npos) return plain.append(text);
        plain.append(text.substr(0, start));
        text.remove_prefix(end + 1);
    }
}

std::string Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

} // namespace Qor::Utils
