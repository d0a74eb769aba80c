/*
 * Walks a canvas from its root and lists the graphics, parents before their children, with the
 * matrix, tint and clip that apply to them. `Enter` decides whether a child is walked and prepares
 * its `Context`; `Visit` places its graphic and goes on to its children. The context is passed by
 * value, so a change reaches descendants but not siblings. Drawing and raycasts share the walk,
 * but only drawing applies the look of controls and updates meshes.
 */
#include "engine/ui/placed_graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {
namespace {

/// What a rectangle hands down to its children.
struct Context {
    Matrix4 toCanvas{1};
    Color tint;
    std::optional<Rect> clip;
};

// Gives parent * translation * rotation * scale without building the separate matrices. Most of
// the saving comes from skipping the rotation when it is the identity.
Matrix4 ChildToCanvas(const Matrix4& parent, const Transform& child) {
    Matrix4 matrix = parent;
    matrix[3] = parent * Vector4(child.LocalPosition(), 1);
    if (child.LocalRotation() != Quaternion(1, 0, 0, 0))
        matrix *= glm::mat4_cast(child.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= child.LocalScale()[axis];
    return matrix;
}

void ApplyLook(const Selectable::Look& look, Vector2 center, Context& context) {
    context.tint = context.tint * look.tint;
    // Moves the origin so that the centre stays put: with a centre at 50 and a scale of 0.9 it
    // moves by 5, and 5 + 0.9 * 50 is 50 again. This must come before the columns are scaled, as
    // it needs them unscaled.
    context.toCanvas[3] = context.toCanvas * Vector4(center * (1 - look.scale), 0, 1);
    context.toCanvas[0] *= look.scale;
    context.toCanvas[1] *= look.scale;
}

/// Whether a rectangle, grown on each side by `slack` times its size, is all outside the clip.
bool IsClippedAway(Rect rect, float slack, const Context& context) {
    if (!context.clip) return false;
    // A slack of 0.5 doubles the size about the same centre: 100 by 20 becomes 200 by 40.
    const Rect grown = MakeRect(rect.Min() - rect.Size() * slack, rect.Size() * (1 + 2 * slack));
    const Rect bounds = BoundsOf(Corners(grown, context.toCanvas));
    // Touching the clip counts as inside. A rotated rectangle is judged by its bounds, so it may
    // be kept without being visible.
    return glm::any(glm::greaterThan(bounds.Min(), context.clip->Max())) ||
           glm::any(glm::lessThan(bounds.Max(), context.clip->Min()));
}

class Placer {
public:
    Placer(PlaceFor purpose, std::vector<PlacedGraphic>& placed)
        : _isDrawing(purpose == PlaceFor::Drawing), _placed(placed) {}

    void Visit(RectTransform& rect, Context context) {
        const RectTransform::Parts& parts = rect.parts;
        if (const Selectable* control = _isDrawing ? parts.selectable.Get() : nullptr)
            ApplyLook(control->CurrentLook(), rect.GetRect().Center(), context);
        if (Graphic* graphic = parts.graphic.Get()) Place(*graphic, context);
        // Comes after `Place`, so a mask cuts its children but not its own graphic. Nested masks
        // intersect.
        if (parts.mask) {
            const Rect bounds = BoundsOf(Corners(rect.GetRect(), context.toCanvas));
            context.clip = Intersection(bounds, context.clip.value_or(bounds));
        }
        const bool holdsCells = bool(parts.layoutGroup);
        for (const Ref<RectTransform>& child : rect.Children()) Enter(*child, context, holdsCells);
    }

private:
    void Enter(RectTransform& rect, Context context, bool isCell) {
        if (const CanvasGroup* group = rect.parts.group.Get()) {
            // A group faded to nothing drops its whole subtree for both purposes; one that lets
            // raycasts through drops it just for raycasts.
            if (group->Alpha() <= 0 || !(_isDrawing || group->BlocksRaycasts())) return;
            context.tint.a *= group->Alpha();
        }
        // Tested here and not in `Visit`, so that the canvas the walk starts from is not skipped
        // itself.
        if (rect.parts.canvas && rect.parts.canvas->StandsAlone()) return;

        context.toCanvas = ChildToCanvas(context.toCanvas, rect.GetTransform());
        // What a cell holds stays near it, so long lists need not be walked beyond their mask.
        if (isCell && IsClippedAway(rect.GetRect(), 0.5f, context)) return;
        Visit(rect, context);
    }

    void Place(Graphic& graphic, const Context& context) {
        // Raycasts ask for the raycast flag and not for the colour, so a fully transparent graphic
        // can still catch a press.
        if (_isDrawing ? graphic.GetColor().a <= 0 : !graphic.IsRaycastTarget()) return;
        const std::uint64_t meshId = _isDrawing ? graphic.UpdateMesh() : 0;
        _placed.push_back({&graphic, meshId, context.toCanvas, context.tint, context.clip});
    }

    bool _isDrawing;
    std::vector<PlacedGraphic>& _placed;
};

} // namespace

void PlaceGraphics(Canvas& canvas, PlaceFor purpose, std::vector<PlacedGraphic>& placed) {
    placed.clear();
    Placer(purpose, placed).Visit(canvas.GetRectTransform(), {});
}

} // namespace Engine
