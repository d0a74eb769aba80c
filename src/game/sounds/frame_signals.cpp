/*
 * Creates the shared component whenever the stored reference is empty, so that callers can
 * subscribe without any set-up of their own.
 */
#include "game/sounds/frame_signals.h"

#include "engine/core/statics.h"

namespace Game::Scripts::Sounds {

FrameSignals& FrameSignals::Instance() {
    Ref<FrameSignals>& instance = Static<Ref<FrameSignals>>();
    if (!instance) {
        instance = GameObject::Create("")->AddComponent<FrameSignals>();
        DontDestroyOnLoad(instance->GetGameObject());
    }
    return *instance;
}

} // namespace Game::Scripts::Sounds
