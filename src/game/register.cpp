#include "game/register.h"

#include "game/camera/register.h"
#include "game/character/register.h"
#include "game/facades/register.h"
#include "game/input/register.h"
#include "game/sounds/register.h"

namespace Game {

void RegisterGame() {
    Scripts::RegisterFacades();
    Scripts::RegisterSounds();
    Scripts::RegisterInputControls();
    Scripts::RegisterCameraRig();
    Scripts::RegisterCharacter();
}

} // namespace Game
