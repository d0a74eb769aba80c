#include "engine/core/log.h"

#include <cstdio>
#include <thread>

#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace Engine::Log {
namespace {

struct State {
    // The runtime makes this state first of all, on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    Event<const LogMessage&> onMessage;
    bool raising = false;
    std::atomic<int> errorCount = 0;

    std::mutex mutex;
    std::vector<LogMessage> waiting;
};

} // namespace

void Write(LogType type, std::string text) {
    if (!StaticStore::Exists()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    State& state = Static<State>();
    LogMessage message{type, std::move(text)};
    if (message.IsError()) ++state.errorCount;
    {
        const std::lock_guard lock(state.mutex);
        state.waiting.push_back(std::move(message));
    }
    if (std::this_thread::get_id() == state.mainThread) Flush();
}

void Exception(const std::exception& exception) {
    Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

Event<const LogMessage&>& OnMessage() {
    return Static<State>().onMessage;
}

int ErrorCount() {
    return Static<State>().errorCount;
}

void Flush() {
    State& state = Static<State>();
    // What a handler logs waits for the next flush, so that it cannot feed itself for ever.
    if (state.raising) return;

    std::vector<LogMessage> messages;
    {
        const std::lock_guard lock(state.mutex);
        messages.swap(state.waiting);
    }
    state.raising = true;
    for (const LogMessage& message : messages) state.onMessage(message);
    state.raising = false;
}

} // namespace Engine::Log
