#pragma once

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor::ADS::Core {

/// A set of advert kinds; `Small` is the banner.
NAMED_ENUM(AdTypeFlags, None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8,
           Everything = 15);

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return AdTypeFlags{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return AdTypeFlags{static_cast<int>(a) & static_cast<int>(b)};
}

constexpr AdTypeFlags operator~(AdTypeFlags flags) {
    return AdTypeFlags{~static_cast<int>(flags)} & AdTypeFlags::Everything;
}

/// Whether `flags` holds all of `wanted`.
constexpr bool HasFlag(AdTypeFlags flags, AdTypeFlags wanted) {
    return (flags & wanted) == wanted;
}

} // namespace Qor::ADS::Core
