#include "qor/core/buffer_manager.h"

#include <unordered_map>

#include "engine/core/statics.h"
#include "qor/namespaces.h"

namespace Qor {
namespace {

struct State {
    std::unordered_map<std::string, std::any> buffer;
};

} // namespace

void BufferManager::SetVar(const std::string& key, std::any value) {
    Static<State>().buffer[key] = std::move(value);
}

void BufferManager::RemoveVar(const std::string& key) {
    Static<State>().buffer.erase(key);
}

const std::any* BufferManager::Find(const std::string& key) {
    const auto& buffer = Static<State>().buffer;
    const auto found = buffer.find(key);
    return found == buffer.end() ? nullptr : &found->second;
}

} // namespace Qor
