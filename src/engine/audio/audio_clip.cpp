/*
 * Puts off reading the sound file until its length or recording is first asked for, then keeps the
 * result.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/audio/recording.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    return std::make_unique<AudioClip>(file);
}

float AudioClip::Length() const {
    return GetRecording() ? static_cast<float>(_recording->Seconds()) : 0;
}

const std::shared_ptr<const Recording>& AudioClip::GetRecording() const {
    // Marked as read before the attempt, so a file that fails is not tried again: later calls
    // return the null recording without another log entry.
    if (std::exchange(_isRead, true)) return _recording;
    try {
        _recording = std::make_shared<Recording>(ReadFile(_file));
    } catch (const std::runtime_error& error) {
        Log::Error("The clip {} cannot be played: {}", _file.string(), error.what());
    }
    return _recording;
}

} // namespace Engine
