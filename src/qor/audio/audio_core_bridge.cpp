/*
 * Passes the time-scale switch on to each audio group that exists when it is called.
 */
#include "qor/audio/audio_core_bridge.h"

#include "qor/audio/audio_controller_base.h"

namespace Qor::Utility {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) {
        group->SetHandleTimeScale(handle);
    }
}

} // namespace Qor::Utility
