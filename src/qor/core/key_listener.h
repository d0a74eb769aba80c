#pragma once

#include "engine/input/key.h"
#include "qor/core/agent_event.h"
#include "qor/core/agent_object.h"

namespace Qor {

/// Reports the watched keys going down, except during a scene transition. At first it watches
/// only the back key, Escape.
class KeyListener : public AgentObject<KeyListener> {
public:
    /// Every subscriber hears of every watched key.
    static AgentEvent<Key> OnKeyPressed();

    static void AddKey(Key key, Action<Key> on_pressed = nullptr);
    static void RemoveKey(Key key);

private:
    void Awake() override;
    void Update() override;
};

} // namespace Qor
