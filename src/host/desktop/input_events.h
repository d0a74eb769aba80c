#pragma once

union SDL_Event;

namespace Host {

class Window;

/// Queues a key, text, mouse or finger event for the next frame; ignores any other.
void QueueInput(const SDL_Event& event, const Window& window);

} // namespace Host
