/*
 * Runs the same overlay code in two passes: `TakeInput` lets controls answer the followed pointer,
 * and `Draw` collects their shapes in one list. `_isDrawing` tells the controls which pass it is,
 * so a click is answered in the input pass alone. Overlay rectangles run downwards from the upper
 * left, while pointers and the draw list run upwards, and `ToScreen` converts between them.
 */
#include "engine/ui/gui.h"

#include <climits>

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_mesh.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {
namespace {

constexpr Color backdropColor{0.05f, 0.06f, 0.08f, 0.85f};
constexpr Color controlColor{0.16f, 0.18f, 0.22f, 0.85f};
constexpr Color activeColor{0.25f, 0.5f, 0.85f, 0.95f};
constexpr float clickTravel = 12; // Pixels; a pointer that goes further is dragging.
constexpr float pixelsPerNotch = 60;

} // namespace

IGuiOverlay::IGuiOverlay() : _registry(Static<Gui>()._overlays) {
    _registry.lock()->push_back(this);
}

IGuiOverlay::~IGuiOverlay() {
    // The registry is held weakly, so an overlay that outlives the `Gui` has nothing to leave.
    if (const auto overlays = _registry.lock()) std::erase(*overlays, this);
}

Vector2 Gui::FlipY(Vector2 point) {
    return {point.x, Screen::Size().y - point.y};
}

void Gui::Label(Rect rect, std::string_view text) {
    if (!_isDrawing) return;
    AppendText(_list, text, ToScreen(rect), {.fontSize = fontSize, .outlineWidth = 0.1f},
               Colors::White);
}

bool Gui::Button(Rect rect, std::string_view text) {
    const bool isPressed =
        IsPressed(rect) && glm::distance(_press->start, _press->position) < clickTravel;
    if (!_isDrawing) return isPressed && _press->ended;

    // A button without text is only something to tap on, and must not hide what it lies over.
    if (text.empty()) return false;
    Fill(rect, isPressed ? activeColor : controlColor);
    const TextStyle style{
        .fontSize = fontSize, .alignment = TextAnchor::MiddleCenter, .bestFit = true};
    AppendText(_list, text, ToScreen(rect), style, Colors::White);
    return false;
}

bool Gui::Toggle(Rect rect, bool isOn, std::string_view text) {
    // A click flips the value and no click leaves it: true against true gives false.
    return Button(rect, text) != isOn;
}

float Gui::HorizontalSlider(Rect rect, float value, float min, float max) {
    const float knob = std::min(rect.height, rect.width / 4) / 2;
    // The knob's left edge travels this far: a bar of 200 by 20 has a knob of 10 and a travel of
    // 190. Input is measured from half a knob in, so the knob centres on the pointer.
    const float travel = rect.width - knob;
    if (_isDrawing) {
        Fill({rect.x, rect.y + rect.height / 3, rect.width, rect.height / 3}, controlColor);
        Fill({rect.x + travel * InverseLerp(min, max, value), rect.y, knob, rect.height},
             activeColor);
    } else if (IsPressed(rect)) {
        const float left = ToScreen(rect).x + knob / 2;
        return Lerp(min, max, InverseLerp(left, left + travel, _press->position.x));
    }
    return value;
}

Vector2 Gui::BeginScrollView(Rect view, Vector2 scroll, Rect content) {
    if (_isDrawing) {
        Fill(view, backdropColor);
    } else {
        // Pointer y grows upwards and scroll y downwards, so dragging up moves on through the
        // content.
        if (IsPressed(view)) scroll += Vector2(-_press->delta.x, _press->delta.y);
        if (ToScreen(view).Contains(Input::PointerPosition()))
            scroll.y -= Input::Wheel().y * pixelsPerNotch;
    }
    // Content 1000 high in a view of 300 scrolls from 0 to 700. Content smaller than the view
    // gives a negative limit, which the outer maximum turns into 0.
    scroll = glm::max(glm::min(scroll, content.Size() - view.Size()), 0.0f);
    _view = ToScreen(view);
    _offset = view.Min() - content.Min() - scroll;
    if (_isDrawing) _list.SetClip(_view);
    return scroll;
}

void Gui::EndScrollView() {
    _view.reset();
    _offset = {0, 0};
    _list.SetClip(std::nullopt);
}

float Gui::LineHeight() const {
    return MeasureText("X", {.fontSize = fontSize}).y;
}

void Gui::TakeInput() {
    const std::span<const Touch> pointers = Input::Pointers();
    // A pointer that vanished without going up is dropped, and clicks nothing.
    if (_press && std::ranges::count(pointers, _press->pointerId, &Touch::id) == 0) _press.reset();
    for (const Touch& pointer : pointers) {
        if (pointer.wentDown && !_press) _press = {pointer.id, pointer.position, pointer.position};
        if (!_press || _press->pointerId != pointer.id) continue;
        _press->delta = pointer.position - std::exchange(_press->position, pointer.position);
        _press->ended = pointer.wentUp;
    }
    _isDrawing = false;
    RunOverlays();
    // An ended press lasts through one pass, so that buttons can answer it, and then makes way for
    // the next pointer.
    if (_press && _press->ended) _press.reset();
}

void Gui::Draw(DrawQueue& queue) {
    _list.Clear();
    _isDrawing = true;
    RunOverlays();
    if (!_list.IsEmpty()) queue.AddOverlay(_list, {.sortingOrder = INT_MAX});
}

void Gui::RunOverlays() {
    // Goes by index and reads the size anew, because an overlay created inside `OnGui` joins this
    // vector and may move its storage.
    for (size_t i = 0; i < _overlays->size(); ++i) {
        IGuiOverlay* overlay = (*_overlays)[i];
        const auto* component = dynamic_cast<const Component*>(overlay);
        if (!component || !component->IsActiveAndEnabled()) continue;
        Guard([&] { overlay->OnGui(*this); });
        // Closes a scroll view that the overlay left open, which would otherwise shift and clip
        // the next overlay.
        EndScrollView();
    }
}

/// Whether the pointer that is down went down in the rectangle.
bool Gui::IsPressed(Rect rect) const {
    // Tests where the press began, so a slider keeps following a pointer that has left its bar.
    return _press && ToScreen(rect).Contains(_press->start) &&
           (!_view || _view->Contains(_press->start));
}

Rect Gui::ToScreen(Rect rect) const {
    // The lower edge becomes the origin: on a screen 720 high, y 10 with height 20 ends at 30 and
    // gives a screen y of 690.
    return MakeRect(FlipY(Vector2(rect.x, rect.Max().y) + _offset), rect.Size());
}

void Gui::Fill(Rect rect, Color color) {
    _list.SetTexture(nullptr);
    _list.AddRect(ToScreen(rect), {}, ToColor32(color));
}

} // namespace Engine
