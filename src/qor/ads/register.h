#pragma once

namespace Qor {

/// Adds the ads manager's start-up, the banner's default rules and the developers' advert tools.
void RegisterAds();

} // namespace Qor
