#pragma once

namespace Qor::Utility {

/// What the test overlay needs of the audio engine, without any of its headers.
class AudioCoreBridge {
public:
    /// Makes the pitch of every audio group follow the time scale, or stop doing so.
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

} // namespace Qor::Utility
