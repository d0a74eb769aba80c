#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/audio/recording.h"
#include "engine/core/math.h"

namespace Engine {

class SoundDevice;

/// One recording sounding on a device. A short one plays from a shared buffer; a long one is
/// decoded as it goes, so that music costs neither a stall nor megabytes.
class Voice {
public:
    Voice(SoundDevice& device, std::shared_ptr<const Recording> recording, double startSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Call once a frame; the first call starts the sound. Changes of gain are smoothed.
    void Update(float gain, float pitch, bool loops);

    /// Pans a mono recording; `direction` is in the listener's space and of any length.
    void SetDirection(Vector3 direction);

    /// Glides to silence within the device's next block, where stopping dead would click.
    void Hush();

    bool HasFinished() const;

private:
    bool IsSounding() const;
    void Stream(bool loops);
    void Enqueue(unsigned buffer, bool loops);

    std::shared_ptr<const Recording> _recording;
    unsigned _source = 0;
    bool _started = false;

    std::optional<RecordingReader> _stream;
    std::array<unsigned, 8> _streamBuffers{};
};

} // namespace Engine
