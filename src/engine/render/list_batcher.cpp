/*
 * Sorts draw lists, then packs their batches into shared vertex and index arrays split into few
 * draw calls. Each batch is projected onto a coarse screen grid that remembers the last call to
 * draw in a cell, and from this it gets a call that keeps the overlap order. Vertices are copied
 * at once, but indices wait as pieces until the size of each call is known. Calls point into the
 * source lists, so those must outlive the use of the results.
 */
#include "engine/render/list_batcher.h"

#include <utility>

namespace Engine {
namespace {

// Takes only the centre of the list's first batch, so the list must have one. NaN becomes 0,
// because the sort needs keys that compare consistently.
float DepthOf(const DrawQueue::Entry& entry, const Matrix4& toClip) {
    const DrawBatch& batch = entry.list->Batches().front();
    const Vector4 center((batch.min + batch.max) / 2.0f, 1);
    const float depth = (toClip * (entry.placement.transform * center)).z;
    return std::isnan(depth) ? 0 : depth;
}

} // namespace

void ListBatcher::BatchWorld(std::span<const DrawQueue::Entry> entries,
                             const Matrix4& worldToClip) {
    Batch(entries, worldToClip, true);
}

void ListBatcher::BatchOverlays(std::span<const DrawQueue::Entry> entries,
                                const Matrix4& pixelsToClip) {
    Batch(entries, pixelsToClip, false);
}

void ListBatcher::Batch(std::span<const DrawQueue::Entry> entries, const Matrix4& toClip,
                        bool inWorld) {
    _queue.clear();
    for (const DrawQueue::Entry& entry : entries) {
        if (entry.list->IsEmpty() || !(entry.placement.alpha > 0)) continue;
        _queue.push_back({&entry, inWorld ? DepthOf(entry, toClip) : 0});
    }
    // Depth is negated to put the farthest first. The sort is not stable, so the entry's address,
    // which follows the input order, settles ties; overlays all have depth 0 and rely on it.
    std::ranges::sort(_queue, {}, [](const Queued& queued) {
        return std::tuple(queued.entry->placement.sortingOrder, -queued.depth, queued.entry);
    });

    _pieces.clear();
    _vertices.clear();
    _calls.clear();
    _topCall.fill(0);
    for (const Queued& queued : _queue) {
        const DrawQueue::Entry& entry = *queued.entry;
        const Matrix4 listToClip = toClip * entry.placement.transform;
        const bool depthTest = inWorld && entry.placement.depthTest;
        for (const DrawBatch& batch : entry.list->Batches()) {
            const std::optional<Cells> cells = CellsCovered(batch, listToClip);
            if (cells) AddPiece(entry, batch, ChooseCall(batch, depthTest, *cells));
        }
    }
    WriteIndices();
}

std::optional<ListBatcher::Cells> ListBatcher::CellsCovered(const DrawBatch& batch,
                                                            const Matrix4& toClip) {
    const int corners = batch.min.z == batch.max.z ? 4 : 8;
    int behind = 0;
    Vector2 min(2), max(-2);
    for (int i = 0; i < corners; ++i) {
        const Vector4 clip =
            toClip * Vector4((i & 1 ? batch.max : batch.min).x, (i & 2 ? batch.max : batch.min).y,
                             (i & 4 ? batch.max : batch.min).z, 1);
        if (clip.w > 0) {
            min = glm::min(min, Vector2(clip) / clip.w);
            max = glm::max(max, Vector2(clip) / clip.w);
        } else {
            ++behind;
        }
    }
    if (behind == corners) return std::nullopt;
    // A corner behind the eye has no usable projection, so the batch claims the whole grid.
    if (behind > 0) return Cells{{0, 0}, {gridSize - 1, gridSize - 1}};
    if (min.x > 1 || min.y > 1 || max.x < -1 || max.y < -1) return std::nullopt;

    auto cell = [](float at) {
        // -1 gives cell 0, 0 gives 48, and 1 would give 96, hence the cap at 95.
        return std::min(int(Clamp01(at / 2 + 0.5f) * gridSize), gridSize - 1);
    };
    return Cells{{cell(min.x), cell(min.y)}, {cell(max.x), cell(max.y)}};
}

std::uint32_t ListBatcher::ChooseCall(const DrawBatch& batch, bool depthTest, Cells cells) {
    auto row = [&](int y) {
        return std::span(_topCall).subspan(y * gridSize + cells.min.x,
                                           cells.max.x - cells.min.x + 1);
    };
    // A call earlier than the latest one in these cells would put the batch under what it must
    // cover. If call 1 is the last call, lies on top here and has another texture, a fitting call
    // 0 is passed over and call 2 is opened.
    std::uint32_t call = 0;
    for (int y = cells.min.y; y <= cells.max.y; ++y)
        call = std::max(call, std::ranges::max(row(y)));

    auto suits = [&](const Call& other) {
        return other.state->texture == batch.texture && other.state->mode == batch.mode &&
               other.depthTest == depthTest;
    };
    while (call < _calls.size() && !suits(_calls[call])) ++call;
    if (call == _calls.size()) _calls.push_back({&batch, depthTest});

    for (int y = cells.min.y; y <= cells.max.y; ++y) std::ranges::fill(row(y), call);
    return call;
}

void ListBatcher::AddPiece(const DrawQueue::Entry& entry, const DrawBatch& batch,
                           std::uint32_t call) {
    // The indices count from the batch's own first vertex, so the size before copying is what must
    // be added to them.
    _pieces.push_back({entry.list->Indices().subspan(batch.firstIndex, batch.indexCount),
                       std::uint32_t(_vertices.size()), call});
    _calls[call].indexCount += batch.indexCount;

    const float alpha = Clamp01(entry.placement.alpha);
    for (DrawVertex vertex : entry.list->Vertices().subspan(batch.firstVertex, batch.vertexCount)) {
        vertex.position = entry.placement.transform * Vector4(vertex.position, 1);
        vertex.color.a *= alpha;
        _vertices.push_back(vertex);
    }
}

// Counts become offsets: 6, 12 and 6 give starts 0, 6 and 18. Each count restarts at 0 to serve as
// the write position, and taking pieces in order keeps overlaps right inside a call.
void ListBatcher::WriteIndices() {
    std::uint32_t total = 0;
    for (Call& call : _calls) {
        call.firstIndex = total;
        total += std::exchange(call.indexCount, 0);
    }
    _indices.resize(total);
    for (const Piece& piece : _pieces) {
        Call& call = _calls[piece.call];
        for (std::uint32_t index : piece.indices) {
            _indices[call.firstIndex + call.indexCount++] = piece.firstVertex + index;
        }
    }
}

} // namespace Engine
