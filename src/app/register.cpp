/*
 * Calls the layers' own registration functions in turn, the game's last.
 */
#include "app/register.h"

#include "game/register.h"
#include "qor/register.h"
#include "sdk/register.h"

namespace App {

void RegisterModules() {
    Sdk::RegisterSdk();
    Qor::RegisterQor();
    Game::RegisterGame();
}

} // namespace App
