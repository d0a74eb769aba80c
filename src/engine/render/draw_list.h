#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

class Texture;

enum class DrawMode {
    Picture,       ///< The texture times the vertex colour; the colour alone without a texture.
    DistanceField, ///< The texture's one channel is a distance that grows towards the inside.
};

struct DrawVertex {
    Vector3 position; ///< In the list's own space; x right, y up.
    Vector2 uv;
    Color32 color;
    /// The value of a distance field at which the shape ends, smoothed over one pixel at any size.
    /// Lower is bolder, so an outline is the same shape drawn first with a lower edge.
    float edge = 0.5f;
};

/// A run of triangles that share a texture and a mode.
struct DrawBatch {
    std::shared_ptr<const Texture> texture;
    DrawMode mode = DrawMode::Picture;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0; ///< Indices count from `firstVertex`.
    Vector3 min, max;                             ///< The box round the vertices.
};

/// Textured, blended, two-sided triangles, drawn in the order they were added. A list may be kept
/// from frame to frame or refilled; refilling allocates nothing once it has reached its size.
/// Switching textures is cheap: the renderer merges batches wherever that cannot be seen.
class DrawList {
public:
    /// Empties the list and forgets the texture and the clip rectangle.
    void Clear();
    /// Makes room, so that filling it with that many quads allocates nothing.
    void Reserve(std::size_t quads);
    /// What the triangles added from now on are drawn with.
    void SetTexture(const std::shared_ptr<const Texture>& texture,
                    DrawMode mode = DrawMode::Picture);
    /// Triangles added from now on are cut to this rectangle of the list's xy plane.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }

    void AddRect(Rect rect, Rect uv, Color32 color);
    /// The corners in order round the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners) { AddPolygon(corners); }
    void AddTriangle(const std::array<DrawVertex, 3>& corners) { AddPolygon(corners); }
    /// Adds all of another list, moved and tinted. Afterwards the texture is that list's last.
    void Append(const DrawList& other, const Matrix4& transform, Color tint);

    bool IsEmpty() const { return _batches.empty(); }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    void AddPolygon(std::span<const DrawVertex> corners);
    void AddFan(std::span<const DrawVertex> corners);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    std::shared_ptr<const Texture> _texture;
    DrawMode _mode = DrawMode::Picture;
    std::optional<Rect> _clip;
};

/// How one list takes part in a frame.
struct DrawPlacement {
    /// From the list's space to the world, or for an overlay to pixels from the lower left.
    Matrix4 transform{1};
    float alpha = 1;       ///< Fades the whole list without refilling it.
    int sortingOrder = 0;  ///< Higher is drawn later. In the world, equal ones go back to front.
    bool depthTest = true; ///< In the world: whether solid things in front hide it.
    int layer = 0;         ///< In the world: for the camera's culling mask.
};

/// The lists of one drawn frame, collected through `Rendering::OnDraw()`. Only their addresses are
/// kept, so each must stay as it is until the frame has been drawn.
class DrawQueue {
public:
    struct Entry {
        const DrawList* list;
        DrawPlacement placement;
    };

    /// Drawn after the solid world, and skipped when out of view.
    void AddWorld(const DrawList& list, const DrawPlacement& placement = {}) {
        _world.push_back({&list, placement});
    }
    /// Drawn over everything; equal sorting orders keep the order in which they were added.
    void AddOverlay(const DrawList& list, const DrawPlacement& placement = {}) {
        _overlays.push_back({&list, placement});
    }
    /// Drops the world lists whose layers are not among the bits of `layers`.
    void KeepLayers(std::uint32_t layers) {
        std::erase_if(_world,
                      [&](const Entry& each) { return !(layers >> each.placement.layer & 1); });
    }
    void Clear() {
        _world.clear();
        _overlays.clear();
    }

    std::span<const Entry> World() const { return _world; }
    std::span<const Entry> Overlays() const { return _overlays; }

private:
    std::vector<Entry> _world, _overlays;
};

} // namespace Engine
