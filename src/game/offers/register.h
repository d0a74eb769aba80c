#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure {

/// Adds the offer windows, and the start-ups of the purchase ledger and the shop's analytics.
void RegisterOffers();

} // namespace Game::Scripts::Infrastructure
