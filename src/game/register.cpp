/*
 * Runs the registration function of each part of the game, one after another, so that a single
 * call to `RegisterGame` makes them all known to the runtime. A new part needs both its header
 * among the includes and its call in the list below.
 */
#include "game/register.h"

#include "game/boot/register.h"
#include "game/camera/register.h"
#include "game/character/register.h"
#include "game/config/register.h"
#include "game/facades/register.h"
#include "game/garden/register.h"
#include "game/hud/register.h"
#include "game/input/register.h"
#include "game/offers/register.h"
#include "game/sounds/register.h"
#include "game/toolbox/register.h"
#include "game/tutorial/register.h"
#include "game/windows/register.h"

namespace Game {

void RegisterGame() {
    Scripts::RegisterFacades();
    Scripts::RegisterSounds();
    Scripts::RegisterInputControls();
    Scripts::RegisterCameraRig();
    Scripts::RegisterCharacter();
    Scripts::RegisterBoot();
    Scripts::RegisterConfig();
    Scripts::RegisterGarden();
    Scripts::RegisterTutorial();
    Scripts::RegisterHud();
    Scripts::RegisterWindows();
    Scripts::RegisterOffers();
    Scripts::RegisterToolbox();
}

} // namespace Game
