/*
 * Keeps a graphic's mesh until its size changes or it is marked dirty, and registers the graphic
 * with its rectangle while enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace Engine {
namespace {

struct MeshIds {
    std::uint64_t last = 0;
};

} // namespace

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) SetMeshDirty();
}

std::uint64_t Graphic::UpdateMesh() {
    const Rect rect = GetRectTransform().GetRect();
    if (_meshId == 0 || rect != _meshRect) {
        // Counting starts at 1, because 0 marks a mesh as out of date.
        _meshId = ++Static<MeshIds>().last;
        _meshRect = rect;
        _mesh.Clear();
        Guard([&] { BuildMesh(_mesh); });
    }
    return _meshId;
}

void Graphic::OnEnable() {
    if (std::exchange(GetRectTransform().parts.graphic, this))
        Log::Error("\"{}\" has two graphics; only the later one is shown.", Name());
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    GetRectTransform().parts.graphic = nullptr;
    _mesh.Clear(); // Lets go of its pictures.
    // Otherwise a graphic enabled again at the same size would keep its old number with an empty
    // mesh.
    SetMeshDirty();
    SetLayoutDirty();
}

} // namespace Engine
