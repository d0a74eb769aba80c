/*
 * Registers the two audio components with the engine and hands the hidden menu a pointer to the
 * function that adds the music switch, without calling it here.
 */
#include "qor/audio/register.h"

#include "engine/scene/register_component.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_toggle.h"
#include "qor/audio/button_click_sound.h"
#include "qor/dev_menu/hidden_menu_extension.h"

namespace Qor {

void RegisterAudioModule() {
    RegisterComponents<AudioToggle, ButtonClickSound>();
    HiddenMenuExtensions::AddUtility("AudioControllerBase.AddMuteMusicToHiddenMenu",
                                     &AudioControllerBase::AddMuteMusicToHiddenMenu);
}

} // namespace Qor
