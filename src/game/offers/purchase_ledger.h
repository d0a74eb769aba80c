#pragma once

#include "game/facades/billing_manager.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Service {

/// Remembers, in the preference store, which purchases still owe the player their items. It listens
/// from the first moment of a run, because the store may deliver the purchase of an earlier run
/// before the game's services exist.
///
/// A consumable is owed every time. Anything else is owed once, and only when the player started
/// buying it here: a product that is merely restored brings no items.
class PurchaseLedger {
public:
    static void Listen();

    /// How many purchases of the product are owed, and now no longer: the caller hands out their
    /// items and flushes. At most one for anything but a consumable.
    static int TakeOwed(Products product);
};

} // namespace Game::Scripts::Infrastructure::Service
