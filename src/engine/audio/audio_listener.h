#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears, usually on the main camera, and the controls that hold for all sound. Of several
/// listeners, the one enabled last hears; with none, spatial sources are heard as plain ones.
class AudioListener : public Component {
public:
    CLASS_FIELDS(AudioListener, Component);

    static Ref<AudioListener> Current();

    /// The master volume; 1 is full.
    static float Volume();
    static void SetVolume(float volume);

    /// A pause holds every source that does not ignore it, and is heard at once.
    static bool IsPaused();
    static void SetPause(bool pause);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
