#pragma once

#include <string>

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Service {

/// Records what the player does in an offer window, and sends it as one event when that closes.
class ShopAnalytics {
public:
    /// Adds a row to the funnel; the state "close" sends and ends it. Once the developer menu has
    /// been opened, nothing more is recorded in that run.
    static void SendInfo(const std::string& state, int cohort, const std::string& baseShopName,
                         const std::string& sku);

    /// Sent with the next summary, and then emptied.
    static std::string& customDataString();

    static void StaticAwake();
};

} // namespace Game::Scripts::Infrastructure::Service
