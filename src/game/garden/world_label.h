#pragma once

#include <vector>

#include "game/garden/base_canvas.h"

namespace Engine {
class Camera;
}

namespace Game::Scripts::InteractionObjects {

/// A child of a `BaseCanvas`'s content that stays readable in a crowd. It holds its size on the
/// screen however near the camera comes, and fades while a label that matters more, or the HUD, is
/// in its place; one that `clearsSight` fades while the figure that the camera follows is there.
class WorldLabel final : public UiComponent {
public:
    CLASS_FIELDS(WorldLabel, UiComponent, priority, exclusive, companion, fullSizeWithin,
                 staysAbove, hudAreas, clearsSight);

    /// Decides which labels show. Runs once a frame, after the camera has moved.
    static void ArrangeAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Sizes it for the camera. False when it is out of sight anyway.
    bool Measure(const Camera& camera);
    void RiseIntoView(const Camera& camera, float unitsPerPixel);
    bool Outranks(const WorldLabel& other) const;
    bool HasRoom(const std::vector<Rect>& taken, Vector4 sight) const;
    void Place(std::vector<Rect>& taken);
    void SetShown(bool shown);

    int priority = 0;       ///< The higher wins; among equals, the one nearer to the player.
    bool exclusive = false; ///< Of all the labels that have this, only one shows at a time.
    /// Shows whenever this one does, as the price must beside a Buy button.
    Ref<WorldLabel> companion;
    float fullSizeWithin = 9; ///< Further from the camera than this, it shrinks as all things do.
    /// A fraction of the screen's height. It rises by up to its own height to keep above that.
    float staysAbove = 0;
    std::vector<Vector4> hudAreas; ///< Left, bottom, right and top, in fractions of the screen.
    /// Gives way to the figure that the camera follows, as a label of little weight should.
    bool clearsSight = false;

    Ref<BaseCanvas> _canvas;
    Ref<CanvasGroup> _group; ///< Its own, inside the one that the canvas fades.
    Rect _area;              ///< In pixels.
    bool _isShown = false;
    bool _isUndecided = false; ///< In sight, and still to be arranged in this frame.
};

} // namespace Game::Scripts::InteractionObjects
