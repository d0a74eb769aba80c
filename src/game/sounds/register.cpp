/*
 * Registers four sound components and one asset class. `SceneMusic` is not among them: it is
 * abstract, and only its subclasses can be created.
 */
#include "game/sounds/register.h"

#include "engine/scene/register_component.h"
#include "engine/scene/resources.h"
#include "game/sounds/background_music.h"
#include "game/sounds/debug_check_box.h"
#include "game/sounds/scene_music.h"
#include "game/sounds/sound_name_bank.h"

namespace Game::Scripts {

void RegisterSounds() {
    RegisterComponents<BackgroundMusic, BgMusicScene, DebugCheckBox, PlayMusic>();
    RegisterAsset<SoundNameBank>();
}

} // namespace Game::Scripts
