#include "qor/core/key_listener.h"

#include <algorithm>

#include "engine/input/input.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {
namespace {

struct State {
    SafeEvent<Action<Key>> on_key_pressed;
    std::vector<Key> keys_to_check{Key::Escape};
};

bool Listen() {
    KeyListener::CheckAgent().SetEnabled(true);
    return true;
}

void Rest() {
    if (const auto agent = KeyListener::Instance()) agent->SetEnabled(false);
}

} // namespace

AgentEvent<Key> KeyListener::OnKeyPressed() {
    return {Static<State>().on_key_pressed, &Listen, &Rest};
}

void KeyListener::AddKey(Key key, Action<Key> on_pressed) {
    State& state = Static<State>();
    if (std::ranges::count(state.keys_to_check, key) == 0) state.keys_to_check.push_back(key);
    if (on_pressed || state.on_key_pressed) OnKeyPressed() += std::move(on_pressed);
}

void KeyListener::RemoveKey(Key key) {
    std::vector<Key>& keys = Static<State>().keys_to_check;
    std::erase(keys, key);
    if (keys.empty()) Rest();
}

void KeyListener::Awake() {
    AgentObject::Awake();
    if (!Static<State>().on_key_pressed) SetEnabled(false);
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    State& state = Static<State>();
    // By index, as a subscriber may add or remove keys.
    for (size_t i = 0; i < state.keys_to_check.size(); ++i) {
        const Key key = state.keys_to_check[i];
        if (Input::GetKeyDown(key)) state.on_key_pressed.Invoke(key);
    }
}

} // namespace Qor
