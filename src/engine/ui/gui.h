#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class Gui;

/// Inherited by a component that draws developer controls on top of everything while it is enabled.
class IGuiOverlay {
public:
    IGuiOverlay();
    IGuiOverlay(const IGuiOverlay&) = delete;
    virtual ~IGuiOverlay();

    /// Runs once in every frame to take input, and once more in a drawn frame to be drawn.
    virtual void OnGui(Gui& gui) = 0;

private:
    std::weak_ptr<std::vector<IGuiOverlay*>> _registry;
};

/// The immediate-mode overlay: each call shows a control and answers what the player did to it.
/// Unlike all else, its rectangles are in pixels from the upper left. It needs no event system and
/// takes no pointer away from the canvases. Texts may have tags.
class Gui {
public:
    /// A screen point in the overlay's space, or the reverse.
    static Vector2 FlipY(Vector2 point);

    void Label(Rect rect, std::string_view text);
    /// True in the frame in which it is clicked.
    bool Button(Rect rect, std::string_view text);
    /// These answer the new value.
    bool Toggle(Rect rect, bool isOn, std::string_view text);
    float HorizontalSlider(Rect rect, float value, float min, float max);

    /// Until `EndScrollView`, rectangles lie in `content`, which is seen through `view`, moved by
    /// `scroll`. Answers the new `scroll`. Scroll views do not nest.
    Vector2 BeginScrollView(Rect view, Vector2 scroll, Rect content);
    void EndScrollView();

    /// The height of one line of a label.
    float LineHeight() const;

    float fontSize = 14; ///< For the controls that follow.

    /// The two passes over the enabled overlays.
    void TakeInput();
    void Draw(DrawQueue& queue);

private:
    friend class IGuiOverlay;

    /// The one pointer that the overlay follows.
    struct Press {
        int pointerId;
        Vector2 start, position, delta;
        bool ended = false;
    };

    void RunOverlays();
    bool IsPressed(Rect rect) const;
    Rect ToScreen(Rect rect) const;
    void Fill(Rect rect, Color color);

    std::shared_ptr<std::vector<IGuiOverlay*>> _overlays =
        std::make_shared<std::vector<IGuiOverlay*>>();
    std::optional<Press> _press;
    bool _isDrawing = false;
    std::optional<Rect> _view; ///< Of the open scroll view, on the screen.
    Vector2 _offset{0};        ///< From its content to the overlay's space.
    DrawList _list;
};

} // namespace Engine
