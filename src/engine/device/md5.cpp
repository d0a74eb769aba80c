/*
 * Hashes in one call; the returned string copies the digits out of the local buffer.
 */
#include "engine/device/md5.h"

#include <cstdint>

#include <md5.h>

namespace Engine {

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace Engine
