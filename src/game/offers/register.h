#pragma once

namespace Game::Scripts {

/// Adds the offer windows, and the start-ups of the purchase ledger and the shop's analytics.
void RegisterOffers();

} // namespace Game::Scripts
