#include "qor/core/coroutine_handler.h"

#include "qor/core/catched_exception.h"

namespace Qor {
namespace {

struct State {
    Ref<CoroutineHandler::ForThisScene> coroutinesOnScene;
};

Component& SceneHost() {
    auto& host = Static<State>().coroutinesOnScene;
    if (!host) {
        host =
            GameObject::Create("CoroutineOnScene")->AddComponent<CoroutineHandler::ForThisScene>();
    }
    return *host;
}

} // namespace

Coroutine CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    Component& host = bindOnScene ? SceneHost() : CheckAgent();
    return host.StartCoroutine(std::move(routine));
}

Coroutine CoroutineHandler::Start(Wait instruction, Action<> callback, bool bindOnScene,
                                  bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating),
                 bindOnScene);
}

Coroutine CoroutineHandler::Start(Routine instruction, Action<> callback, bool bindOnScene) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback)), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    if (const auto host = Static<State>().coroutinesOnScene) host->StopAllCoroutines();
}

Routine CoroutineHandler::InstructionCallback(Wait instruction, Action<> callback, bool repeating) {
    do {
        co_yield instruction;
        Utils::Try("CoroutineHandler", callback);
    } while (repeating && callback);
}

Routine CoroutineHandler::InstructionCallback(Routine instruction, Action<> callback) {
    co_yield std::move(instruction);
    Utils::Try("CoroutineHandler", callback);
}

} // namespace Qor
