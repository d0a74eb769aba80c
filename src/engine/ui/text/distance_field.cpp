#include "engine/ui/text/distance_field.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

/// For each pixel the squared distance to the nearest edge. An edge visits only the pixels within
/// its reach, which is what keeps a glyph well under a millisecond.
std::vector<float> SquaredDistances(const GlyphShape& shape, float reach) {
    std::vector<float> nearest(shape.coverage.size(), reach * reach);
    for (const auto& [from, to] : shape.edges) {
        const glm::ivec2 min = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
        const glm::ivec2 max = glm::min(glm::ivec2(glm::max(from, to) + reach), shape.size - 1);
        const Vector2 along = to - from;
        const Vector2 slope = along / glm::dot(along, along);
        for (int y = min.y; y <= max.y; ++y) {
            float* row = nearest.data() + std::ptrdiff_t(y) * shape.size.x;
            const float dy = float(y) + 0.5f - from.y;
            for (int x = min.x; x <= max.x; ++x) {
                const float dx = float(x) + 0.5f - from.x;
                const float t = Clamp01(dx * slope.x + dy * slope.y);
                const float awayX = dx - along.x * t, awayY = dy - along.y * t;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }
    return nearest;
}

} // namespace

Texture MakeDistanceField(const GlyphShape& shape, float reach) {
    const std::vector<float> squared = SquaredDistances(shape, reach);
    Texture field(shape.size.x, shape.size.y, TextureFormat::Alpha8);
    const std::span<std::uint8_t> pixels = field.EditPixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Where strokes overlap, contours run through the inside; coverage knows better there.
        const float covered = float(shape.coverage[i]) / 255 - 0.5f;
        const float distance = std::copysign(std::max(std::sqrt(squared[i]), covered), covered);
        pixels[i] = std::uint8_t(Clamp01(0.5f + distance / (2 * reach)) * 255 + 0.5f);
    }
    return field;
}

} // namespace Engine
