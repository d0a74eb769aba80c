#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// Turns many draw lists into few draw calls that give the same picture. A batch joins an earlier
/// call with the same texture whenever nothing drawn in between touches its part of the screen.
class ListBatcher {
public:
    struct Call {
        const DrawBatch* state; ///< For its texture and mode.
        bool depthTest;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Lists of equal sorting order are drawn back to front.
    void BatchWorld(std::span<const DrawQueue::Entry> entries, const Matrix4& worldToClip);
    /// Lists of equal sorting order are drawn as they come.
    void BatchOverlays(std::span<const DrawQueue::Entry> entries, const Matrix4& pixelsToClip);

    /// Already placed and faded.
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Call> Calls() const { return _calls; }

private:
    static constexpr int gridSize = 96;

    struct Queued {
        const DrawQueue::Entry* entry;
        float depth;
    };
    struct Piece {
        std::span<const std::uint32_t> indices;
        std::uint32_t firstVertex, call;
    };
    struct Cells {
        glm::ivec2 min, max;
    };

    void Batch(std::span<const DrawQueue::Entry> entries, const Matrix4& toClip, bool inWorld);
    static std::optional<Cells> CellsCovered(const DrawBatch& batch, const Matrix4& toClip);
    std::uint32_t ChooseCall(const DrawBatch& batch, bool depthTest, Cells cells);
    void AddPiece(const DrawQueue::Entry& entry, const DrawBatch& batch, std::uint32_t call);
    void WriteIndices();

    std::vector<Queued> _queue;
    std::vector<Piece> _pieces;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Call> _calls;
    /// The last call that draws into each cell of the screen.
    std::array<std::uint32_t, gridSize * gridSize> _topCall{};
};

} // namespace Engine
