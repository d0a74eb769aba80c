/*
 * Drives a run one frame at a time, with time and input supplied by the caller. Input waits in the
 * shared InputState queue until a frame runs, and Step moves the clock before that frame. Drawn
 * frames and captures share one offscreen renderer, made on first use.
 */
#include "host/headless/headless_host.h"

#include "engine/device/screen.h"
#include "engine/device/web_client.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/texture.h"

namespace Host {
namespace {

using namespace Engine;

// Relies on the letters and the digits being consecutive in Key: the key seven places after Digit0
// gives '0' + 7 = '7'. Letters are lower case, and a key without a character gives an empty
// string.
std::string TypedBy(Key key) {
    const auto nth = [key](Key first, char character) {
        const int offset = static_cast<int>(key) - static_cast<int>(first);
        return std::string(1, static_cast<char>(character + offset));
    };
    if (key >= Key::A && key <= Key::Z) return nth(Key::A, 'a');
    if (key >= Key::Digit0 && key <= Key::Digit9) return nth(Key::Digit0, '0');
    if (key == Key::Space) return " ";
    if (key == Key::Backspace) return "\b";
    return key == Key::Enter ? "\n" : "";
}

} // namespace

HeadlessHost::HeadlessHost(const Options& options, const RegisterModules& registerModules)
    : _clock(options.now.value_or(DefaultNow)), _run(options, _clock, _shell, registerModules) {
    Runtime::On(Phase::Draw) += [this] { Renderer().Draw(Screen::Width(), Screen::Height()); };
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step(bool draw) {
    if (draw) Renderer(); // Made here, so that the lack of OpenGL is the caller's error.
    Static<WebClient>().WaitForTransfers();
    _clock.Advance(1);
    _run.Frame(FrameSeconds, draw);
}

Texture HeadlessHost::Capture() {
    return Renderer().Capture(Screen::Width(), Screen::Height());
}

void HeadlessHost::SetKey(Key key, bool isDown) {
    Static<InputState>().QueueKey(key, isDown);
    if (isDown) Static<InputState>().QueueText(TypedBy(key));
}

void HeadlessHost::SetPointer(int id, PointerAction action, Vector2 position) {
    Static<InputState>().QueuePointer(id, action, position);
}

// Focus is reported before the pause in both directions.
void HeadlessHost::SetPaused(bool isPaused) {
    _run.SetFocused(!isPaused);
    _run.SetPaused(isPaused);
}

OffscreenRenderer& HeadlessHost::Renderer() {
    if (!_renderer) _renderer = std::make_unique<OffscreenRenderer>();
    return *_renderer;
}

} // namespace Host
