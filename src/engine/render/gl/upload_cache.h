#pragma once

#include <memory>
#include <unordered_map>

namespace Engine::Gl {

/// The graphics card's copies of things in main memory, each kept as long as its source lives.
template <class Source, class Copy>
class UploadCache {
public:
    /// The copy is default-made when it is first asked for.
    Copy& operator[](const std::shared_ptr<const Source>& source) {
        const auto [place, isNew] = _entries.try_emplace(source.get());
        if (isNew) place->second.source = source;
        return place->second.copy;
    }

    /// Must run before each frame's look-ups, as a new source may have a dead one's address.
    void DropUnused() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace Engine::Gl
