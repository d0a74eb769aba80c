#include "game/register.h"

#include "game/facades/register.h"
#include "game/sounds/register.h"

namespace Game {

void RegisterGame() {
    Scripts::RegisterFacades();
    Scripts::RegisterSounds();
}

} // namespace Game
