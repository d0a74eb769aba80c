#include "engine/audio/register.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterAudio() {
    RegisterComponents<AudioSource, AudioListener>();
    // Before drawing, which may wait for the display.
    Runtime::On(Phase::Layout) += [] { Static<AudioOutput>().RunFrame(); };
}

} // namespace Engine
