#include "game/register.h"

#include "game/facades/register.h"

namespace Game {

void RegisterGame() {
    Scripts::RegisterFacades();
}

} // namespace Game
