#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/asset.h"

namespace Engine {

struct Recording;

/// A sound in an Ogg Vorbis file. Loading one costs nothing: the file is read when the clip is
/// first used, and decoded when it is first heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view extensions[] = {".ogg"};
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    /// In seconds; 0 for a broken file.
    float Length() const;
    /// Null for a broken file, which is logged once.
    const std::shared_ptr<const Recording>& GetRecording() const;

private:
    std::filesystem::path _file;
    mutable bool _isRead = false;
    mutable std::shared_ptr<const Recording> _recording;
};

} // namespace Engine
