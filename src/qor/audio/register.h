#pragma once

namespace Qor {

/// Adds the click sound, the audio toggles and the developer menu's music switch.
void RegisterAudioModule();

} // namespace Qor
