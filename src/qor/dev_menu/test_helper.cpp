/*
 * Draws a draggable test overlay and collects what it shows. Log and ad events feed its counters
 * and error text between enabling and disabling, while the late update moves the button every
 * frame and refreshes the figures once a second. Drawing shows either the button with its extras
 * or the full error log, which takes the UI event system out of action until it closes. The
 * scene's start time lives in shared state outside the overlay, so it is known even for scenes
 * that began before the overlay was added.
 */
#include "qor/dev_menu/test_helper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_geometry.h"
#include "qor/audio/audio_core_bridge.h"
#include "qor/core/ads_interop.h"

namespace Qor {

namespace {

using TestHelper = HiddenInformation::TestHelper;

constexpr size_t maxTraceLines = 3;
constexpr float buttonGap = 3;

struct State {
    double sceneLoadTime = 0;
};

// From 50 up the text is plain, from 15 to 49 orange, and below 15 red.
std::string DescribeFrameRate(int fps) {
    std::string text = fmt::format(" FPS: {}", fps);
    if (fps >= 50) return text;
    return (fps < 15 ? "<color=red>" : "<color=orange>") + text + "</color>";
}

} // namespace

void TestHelper::WatchScenes() {
    SceneManager::OnActiveSceneChanged() +=
        [](const std::string&, const std::string&) { Static<State>().sceneLoadTime = Time::Now(); };
}

void TestHelper::OnEnable() {
    const Vector2 screen = Screen::Size();
    _maxLogLineCount = screen.x < screen.y ? 55 : 110;
    // On a screen of 1000 by 2000 the button starts at (10, 1000) and is 130 wide and 60 high. The
    // sizes are taken once, on enabling.
    _mainBtnRect = {screen.x * 0.01f, screen.y / 2, std::max(screen.x, screen.y) * 0.065f,
                    std::min(screen.x, screen.y) * 0.06f};
    _systemInfoRect = {5, 0, screen.x / 2, screen.y / 2};

    Log::OnMessage() += {this, &TestHelper::OnLog};
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TestHelper::OnAdVisibilityChanged};
}

void TestHelper::OnDisable() {
    Log::OnMessage() -= {this, &TestHelper::OnLog};
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TestHelper::OnAdVisibilityChanged};
    // If the log is still open, this gives the UI its event system back; without it the UI would
    // stay switched off after the overlay has gone.
    CloseErrorsLog();
}

void TestHelper::LateUpdate() {
    // Comes before the once-a-second check, so dragging follows the finger in every frame.
    Drag();
    if (Time::UnscaledNow() < _nextUpdateTime) return;

    // The unscaled clock keeps the figures refreshing when the slider has set the time scale to 0.
    _nextUpdateTime = Time::UnscaledNow() + 1;
    const float frameTime = Time::UnscaledDeltaTime();
    // The rate comes from this one frame and is not an average: 0.03 seconds gives 33. The lower
    // bound avoids dividing by zero.
    _lastFPS = frameTime > 1e-6f ? static_cast<int>(1 / frameTime) : 0;
    if (_open) _totalSystemInfo = DescribeSystem();
}

/// The first line of an error is its message, and any others are its trace.
void TestHelper::OnLog(const LogMessage& message) {
    if (!message.IsError()) return;

    ++_errorsCount;
    std::vector<std::string_view> lines = Split(message.text, '\n');
    AppendError("-- ", lines.front());
    lines.erase(lines.begin());
    // Blank lines go before the cut, so they don't use up the three trace lines.
    std::erase(lines, "");
    lines.resize(std::min(lines.size(), maxTraceLines));
    for (const std::string_view line : lines) AppendError(" > ", line);
    _errorsList += '\n';
}

void TestHelper::AppendError(std::string_view prefix, std::string_view line) {
    _errorsList.append(prefix).append(line) += '\n';
    // An estimate of the wrapping by integer division, in bytes and without the prefix: 120 bytes
    // at 55 to a line add 2.
    _additionalLine += static_cast<int>(line.size()) / _maxLogLineCount;
}

void TestHelper::OnAdVisibilityChanged(bool visible) {
    if (visible) ++_interShownCount;
}

void TestHelper::Drag() {
    if (Input::Pointers().empty() || _openErrorsLog) {
        _drag = false;
        return;
    }
    const Touch& pointer = Input::Pointers().front();
    const Vector2 point = Gui::FlipY(pointer.position);
    // Only a press that begins on the button starts a drag; a finger sliding onto it doesn't.
    if (pointer.wentDown && _mainBtnRect.Contains(point)) {
        _drag = true;
        _startTouch = point - _mainBtnRect.Center();
    }
    if (_drag) {
        // Keeps the finger at the same distance from the middle. Grabbed 10 right of its centre,
        // the button has its centre at 175 when the finger is at 185.
        _mainBtnRect =
            MakeRect(point - _startTouch - _mainBtnRect.Size() / 2.0f, _mainBtnRect.Size());
    }
    // Checked after the move, so the frame of release still places the button.
    if (pointer.wentUp) _drag = false;
}

std::string TestHelper::DescribeSystem() const {
    // The age follows Time::Now, like the stored start, whereas the time shown below it is
    // unscaled.
    const auto sceneAge = static_cast<int>(Time::Now() - Static<State>().sceneLoadTime);
    const auto seconds = static_cast<int>(Time::UnscaledNow());
    return fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {}:{}{}",
                       SceneManager::GetActiveScene().Name(), sceneAge, _interShownCount,
                       Format::Padded(seconds / 60, 2), Format::Padded(seconds % 60, 2),
                       DescribeFrameRate(_lastFPS));
}

void TestHelper::OnGui(Gui& gui) {
    gui.fontSize = _mainBtnRect.height / 2;
    if (_openErrorsLog) return DrawErrorsLog(gui);

    _open = gui.Toggle(_mainBtnRect, _open, _open ? "Hide" : std::to_string(_lastFPS));
    if (_open) {
        gui.Label(_systemInfoRect, _totalSystemInfo);
        DrawTimeScale(gui);
    }
    if (_errorsCount > 0) DrawErrorButtons(gui);
}

void TestHelper::DrawTimeScale(Gui& gui) {
    Rect rect = _mainBtnRect;
    rect.x += rect.width * 1.1f;
    rect.width *= 3;

    const float shown = Time::TimeScale() * 2;
    // The slider works in half steps, from 0 to 6 for scales 0 to 3, and 3.7 becomes 1.5.
    // Comparing with the shown value leaves a scale set elsewhere, such as 0.75, unrounded until
    // the slider is moved.
    if (const float chosen = gui.HorizontalSlider(rect, shown, 0, 6); chosen != shown) {
        Time::SetTimeScale(std::floor(chosen) * 0.5f);
        // The exchange lets only the first change made through this overlay reach the audio
        // bridge.
        if (std::exchange(_firstChange, false))
            AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    }
    rect.y -= gui.LineHeight();
    gui.Label(rect, fmt::format("<b>Scale x{}</b>", Format::Trimmed(Time::TimeScale(), 2)));
}

void TestHelper::DrawErrorButtons(Gui& gui) {
    Rect rect = _mainBtnRect;
    rect.width *= 2;
    rect.y += rect.height + buttonGap;
    if (gui.Button(rect, fmt::format("ERRORS: {}", _errorsCount))) OpenErrorsLog(gui.LineHeight());
    rect.y += rect.height + buttonGap;
    if (gui.Button(rect, "Click to copy")) Application::SetClipboard(_errorsList);
}

void TestHelper::DrawErrorsLog(Gui& gui) {
    const Rect view{5, 0, Screen::Size().x - 15, Screen::Size().y};
    _scrollPosition = gui.BeginScrollView(view, _scrollPosition, _errorContentRect);
    Rect tapArea = _errorContentRect;
    tapArea.width -= 20;
    // The unlabelled button lies under the whole text except for 20 at the right, so a tap on the
    // log closes it. Drawing still runs on to the end, which keeps the scroll view's begin and end
    // paired.
    if (gui.Button(tapArea, "")) CloseErrorsLog();
    gui.Label(_errorContentRect, _errorContent);
    gui.EndScrollView();
}

void TestHelper::OpenErrorsLog(float lineHeight) {
    _openErrorsLog = true;
    // A copy, so errors that arrive while the log is open don't alter the text whose height is
    // measured here. With 12 newlines, 3 wrapped lines and a line height of 20, the content is 300
    // high.
    _errorContent = _errorsList;
    const auto lines =
        static_cast<float>(std::ranges::count(_errorContent, '\n') + _additionalLine);
    _errorContentRect = {0, 0, Screen::Size().x * 0.95f, lineHeight * lines};
    _scrollPosition = {0, _errorContentRect.height};

    // The reference is kept so that closing switches on the same event system that was switched
    // off here.
    _eventSystem = EventSystem::Current();
    if (_eventSystem) _eventSystem->SetEnabled(false);
}

void TestHelper::CloseErrorsLog() {
    _openErrorsLog = false;
    // The exchange clears the reference, so closing again, as disabling does with the log already
    // shut, changes nothing.
    if (const auto eventSystem = std::exchange(_eventSystem, nullptr))
        eventSystem->SetEnabled(true);
}

} // namespace Qor
