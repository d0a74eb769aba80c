/*
 * Turns a sprite, or a plain rectangle, into triangles for a `DrawList` and tells the layout what
 * length it would like. `BuildMesh` finds the shown rectangle and then takes one of three paths: a
 * fan for a partial radial fill, one rectangle under a clip when there is no border, or a grid of
 * slices when there is one. The setters store a value and mark the mesh dirty; a new sprite also
 * marks the layout, because `Measure` depends on its size.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_geometry.h"

namespace Engine {
namespace {

/// A sprite with this many pixels to a unit is shown with one pixel to a canvas unit.
constexpr float referencePixelsPerUnit = 100;

/// A fan that sweeps clockwise from the top, an eighth of the rectangle to a triangle.
void AddSweep(DrawList& mesh, Rect rect, Rect uv, Color32 color, float amount) {
    // `fromCenter` is a fraction of the rectangle's size, from -0.5 to 0.5, so one offset gives
    // both the position and the matching point of the texture.
    auto vertex = [&](Vector2 fromCenter) {
        return DrawVertex{Vector3(rect.Center() + fromCenter * rect.Size(), 0),
                          uv.Center() + fromCenter * uv.Size(), color};
    };
    // Dividing by twice the larger component pushes the direction out to the edge of the
    // rectangle. A turn of 0.125 gives (0.71, 0.71), which becomes the corner (0.5, 0.5).
    auto rim = [&](float turn) {
        const float angle = turn * glm::two_pi<float>();
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // Steps of an eighth put a vertex on each corner that the sweep passes, so no triangle cuts
    // one off. An amount of 0.3 gives triangles that end at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < amount; turn += 0.125f)
        mesh.AddTriangle({vertex({0, 0}), rim(turn), rim(std::min(turn + 0.125f, amount))});
}

} // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite.GetHandle() == _sprite.GetHandle()) return;
    _sprite = sprite;
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    // The clamped value is stored either way, but the mesh is rebuilt only if it differs from the
    // old one.
    if (std::exchange(_fillAmount, amount) != amount) SetMeshDirty();
}

LayoutSize Image::Measure(RectAxis axis) {
    // 200 pixels at 50 pixels to a unit ask for 200 * (100 / 50) = 400. The test for a sprite must
    // come first, since `UnitsPerPixel` reads it.
    return {.preferred = _sprite ? _sprite->Size()[axis] * UnitsPerPixel() : 0};
}

void Image::BuildMesh(DrawList& mesh) {
    Rect rect = ShownRect();
    const float amount = Clamp01(_fillAmount);
    if (IsEmpty(rect) || amount == 0) return;

    const Color32 color = ToColor32(GetColor());
    const Rect uv = _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1};
    if (_sprite) mesh.SetTexture(_sprite->GetTexture());
    if (amount < 1 && _fillMethod == FillMethod::Radial)
        return AddSweep(mesh, rect, uv, color, amount);

    const RectAxis axis = _fillMethod == FillMethod::Vertical ? Vertical : Horizontal;
    Vector2 filled = rect.Size();
    filled[axis] *= amount;
    // The clip does the cutting and the rectangle keeps its full size, so the picture is not
    // squeezed: at 0.25, a bar 200 long shows its first 50.
    if (amount < 1) mesh.SetClip(MakeRect(rect.Min(), filled));
    if (!_sprite || _sprite->Border() == Vector4(0)) return mesh.AddRect(rect, uv, color);

    // A sliced bar shrinks, so that it keeps its rounded end, and is cut only when very short.
    filled[axis] = std::max(filled[axis], std::min(rect.width, rect.height));
    // The clip still has the true length. A bar of 200 by 20 at 0.05 is sliced as 20 by 20 and cut
    // to 10.
    AddSlices(mesh, MakeRect(rect.Min(), filled));
}

Rect Image::ShownRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite) return rect;
    // The smaller ratio wins, so that both sides fit: a sprite of 100 by 50 in a rectangle of 200
    // by 200 has ratios 2 and 4 and is shown as 200 by 100, centred.
    const Vector2 scales = rect.Size() / _sprite->Size();
    const Vector2 size = _sprite->Size() * std::min(scales.x, scales.y);
    return MakeRect(rect.Center() - size / 2.0f, size);
}

float Image::UnitsPerPixel() const {
    return referencePixelsPerUnit / _sprite->PixelsPerUnit();
}

void Image::AddSlices(DrawList& mesh, Rect rect) const {
    const Vector4 border = _sprite->Border();
    const Vector2 low{border.x, border.y}, high{border.z, border.w};
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // With borders of 10 and 10 pixels on a side only 10 long, `room` is 0.5 there and every
    // border is drawn at half a unit to a pixel or less. The floor of 1e-3 above keeps an axis
    // without borders from dividing by zero.
    const float scale = std::min({UnitsPerPixel() * _borderScale, room.x, room.y});

    // Four cut points on each axis bound three columns and three rows.
    auto cuts = [&](Rect whole, Vector2 perPixel) {
        return std::array{whole.Min(), whole.Min() + low * perPixel, whole.Max() - high * perPixel,
                          whole.Max()};
    };
    auto cell = [](const std::array<Vector2, 4>& at, int x, int y) {
        return Rect{at[x].x, at[y].y, at[x + 1].x - at[x].x, at[y + 1].y - at[y].y};
    };
    const auto positions = cuts(rect, Vector2(scale));
    // The texture is cut at the border's true pixels, whatever `scale` the corners are drawn at.
    const auto uvs = cuts(_sprite->Uv(), _sprite->Uv().Size() / _sprite->Size());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice = cell(positions, x, y);
            // A side without a border, or borders that meet in the middle, leave slices with no
            // area.
            if (!IsEmpty(slice)) mesh.AddRect(slice, cell(uvs, x, y), ToColor32(GetColor()));
        }
    }
}

} // namespace Engine
