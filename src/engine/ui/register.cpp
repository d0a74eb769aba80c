/*
 * Registers the UI components and hooks the UI into the frame through three callbacks, for input,
 * layout and drawing. The event system handles input before `Gui` does, and the canvases likewise
 * draw before it. The size of the screen last fitted is kept between frames in `FittedScreen`.
 */
#include "engine/ui/register.h"

#include "engine/core/runtime.h"
#include "engine/device/screen.h"
#include "engine/render/rendering.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

struct FittedScreen {
    Vector2 size{0};
};

void SendEvents() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->Process();
    Static<Gui>().TakeInput();
}

void LayOut() {
    // The exchange stores the new size and yields the old one, so the canvases are refitted only
    // when it changes. It starts at zero, so the first real size counts as a change.
    if (std::exchange(Static<FittedScreen>().size, Screen::Size()) != Screen::Size()) {
        for (Canvas* canvas : Canvas::All()) canvas->FitScreen();
    }
    // Comes after the fitting, so that rectangles it marks dirty are laid out in the same pass.
    Layout::Flush();
}

void Draw(DrawQueue& queue) {
    for (Canvas* canvas : Canvas::All()) canvas->Draw(queue);
    Static<Gui>().Draw(queue);
}

} // namespace

void RegisterUi() {
    RegisterComponents<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, SafeArea, Image>();
    RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement,
                       ContentSizeFitter>();
    RegisterComponents<EventSystem, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect,
                       InputField, Joystick>();

    Runtime::On(Phase::UiEvents) += &SendEvents;
    Runtime::On(Phase::Layout) += &LayOut;
    Rendering::OnDraw() += &Draw;
}

} // namespace Engine
