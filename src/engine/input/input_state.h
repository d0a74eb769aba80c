#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace Engine {

enum class PointerAction { Down, Move, Up };

/// The input of this run, kept as `Static<InputState>()`. The host queues events as they come and
/// each frame begins by applying them; everything else reads the result through `Input`.
class InputState {
public:
    void QueueKey(Key key, bool isDown);
    /// `id` is a finger's, or `Touch::MouseId` for the mouse and its left button.
    void QueuePointer(int id, PointerAction action, Vector2 position);
    void QueueText(std::string_view text);
    void QueueWheel(Vector2 notches);

    /// Applies the queue. Events for a key or pointer that has already gone down or up in this
    /// frame stay queued, so a press is seen where it began and lasts at least one frame.
    void BeginFrame();

private:
    friend class Input;

    struct KeyEvent {
        Key key;
        bool isDown;
    };
    struct PointerEvent {
        int id;
        PointerAction action;
        Vector2 position;
    };

    void ForgetLastFrame();
    bool TryApply(const KeyEvent& event);
    bool TryApply(const PointerEvent& event);
    void ApplyToMouse(const PointerEvent& event);

    std::vector<KeyEvent> _queuedKeys;
    std::vector<PointerEvent> _queuedPointers;
    std::string _queuedText;
    Vector2 _queuedWheel;

    std::array<ButtonState, KeyCount> _keys;
    std::vector<Touch> _pointers;
    std::vector<Touch> _fingers; ///< The pointers without the mouse.
    Mouse _mouse;
    Vector2 _pointerPosition;
    std::string _typedText;
    Vector2 _wheel;
};

} // namespace Engine
