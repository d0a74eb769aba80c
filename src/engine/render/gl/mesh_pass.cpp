/*
 * Turns a frame's list of meshes into as few instanced calls as the order of drawing allows. The
 * draws are sorted by a key, runs of equal keys become calls, and one buffer receives the per-copy
 * data in the sorted order. A position in `_sorted` is therefore also a position in the instance
 * buffer, and `_sorted` must not change between planning and drawing. While drawing, stage and
 * program are switched only where they differ from the previous call. Meshes and programs are
 * uploaded or compiled at their first use and kept for later frames.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/shaders.h"
#include "engine/render/model/mesh.h"

namespace Engine::Gl {
namespace {

// The bits of a program's index.
constexpr int litByPixel = 1, textured = 2, windowed = 4;

// Locations 4 to 9 advance once for each copy; `attributeCount` is one past the last.
constexpr GLuint firstInstanceAttribute = 4, attributeCount = 10;

/// A software rasteriser prepares triangles on the calling thread, and its other threads fill them
/// only after a flush: flushing along the way lets both work at once. A phone's chip would instead
/// store and reload the whole picture each time.
constexpr std::size_t trianglesPerFlush = 25'000;

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void SetStage(MeshStage stage) {
    // This leans on the order of `MeshStage`: Shadow and Sheer blend, while Solid and Backdrop
    // before them write depth.
    const bool isBlended = stage >= MeshStage::Shadow;
    SetEnabled(GL_BLEND, isBlended);
    glDepthMask(!isBlended);
    // Shadows lie right on the ground and must win the depth test against it.
    SetEnabled(GL_POLYGON_OFFSET_FILL, stage == MeshStage::Shadow);
}

/// Draws only into the depth buffer, in a blended stage, which leaves writing depth off again.
template <class Draw>
void LayDepth(const Draw& draw) {
    glColorMask(false, false, false, false);
    glDepthMask(true);
    draw();
    glColorMask(true, true, true, true);
    glDepthMask(false);
}

void SetUniforms(const Program& program, const View& view, const Lighting& light) {
    auto setVector = [&](const char* name, Vector3 v) {
        glUniform3fv(program.Uniform(name), 1, &v.x);
    };
    auto setColor = [&](const char* name, Color c) { setVector(name, {c.r, c.g, c.b}); };

    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, false, &view.WorldToClip()[0].x);
    setVector("eye", view.Position());
    setVector("toSun", -Normalized(light.sunDirection));
    // The flattened direction of travel points away from the sun, which is where the fill light
    // comes from.
    setVector("toFill", Normalized(ProjectOnPlane(light.sunDirection, WorldUp)));
    setColor("sunColor", light.sunColor);
    setColor("fillColor", light.fillColor);
    setColor("skyLight", light.skyLight);
    setColor("groundLight", light.groundLight);

    // The shader works out depth * slope + offset, which is 0 at `hazeStart` and 1 at `hazeEnd`.
    // From 30 to 160 the slope is 1/130, so a depth of 95 gives 0.5. The lower limit prevents a
    // division by zero and turns an empty or reversed range into a sudden edge at `hazeStart`.
    const float slope = 1 / std::max(light.hazeEnd - light.hazeStart, 0.001f);
    const Color haze = light.hazeColor;
    glUniform2f(program.Uniform("hazeRamp"), slope, -light.hazeStart * slope);
    glUniform4f(program.Uniform("haze"), haze.r, haze.g, haze.b, haze.a);
}

/// In the units of clip space, with radii that are never 0.
void SetWindow(const Program& program, Vector4 window) {
    // The window comes in fractions of the screen, 0 to 1, and clip space runs from -1 to 1. A
    // centre of 0.5 becomes 0 and a radius of 0.25 becomes 0.5. The shader divides by the radii,
    // so a window without size is replaced.
    if (window.z > 0 && window.w > 0) {
        glUniform4f(program.Uniform("window"), window.x * 2 - 1, window.y * 2 - 1, window.z * 2,
                    window.w * 2);
    } else {
        // Nothing is outside a window this large.
        glUniform4f(program.Uniform("window"), 0, 0, 1e6f, 1e6f);
    }
}

/// Most meshes have few enough vertices for indices of half the size, which the driver keeps for
/// as long as the mesh lives.
GLenum FillIndices(const Buffer& buffer, const std::vector<std::uint32_t>& indices) {
    // A single index of 65536 or more makes the whole mesh use the wide type.
    if (!std::ranges::all_of(indices, [](std::uint32_t index) { return index <= 0xFFFF; })) {
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, buffer, indices, GL_STATIC_DRAW);
        return GL_UNSIGNED_INT;
    }
    const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
    Fill<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, buffer, narrow, GL_STATIC_DRAW);
    return GL_UNSIGNED_SHORT;
}

} // namespace

MeshPass::MeshPass(TextureCache& textures)
    : _textures(textures), _isSoftware(IsSoftwareRasteriser()) {}

int MeshPass::Draw(const FrameContents& frame) {
    _meshes.DropUnused();
    Sort(frame);
    PlanCalls();
    UploadInstances();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The negative offset pulls triangles towards the viewer, but acts only while `SetStage` has
    // it enabled.
    glPolygonOffset(-1, -4);

    // Starts at one for each planned call; a depth-only draw adds its own below.
    int calls = _calls.size();
    const Program* program = nullptr;
    const Key* last = nullptr;
    std::size_t unsent = 0;
    for (const auto [first, count] : _calls) {
        const auto& [key, draw] = _sorted[first];
        const Key* before = std::exchange(last, &key);
        if (!before || before->stage != key.stage) SetStage(key.stage);
        if (!before || before->program != key.program) program = &UseProgram(key.program, frame);
        // The key holds the address of a textured draw, so such a draw never shares its call and
        // its tiling can be a plain uniform.
        if (key.textured) {
            const Appearance& look = draw->appearance;
            _textures.Bind(*look.texture);
            glUniform4f(program->Uniform("tilingAndOffset"), look.textureTiling.x,
                        look.textureTiling.y, look.textureOffset.x, look.textureOffset.y);
        }
        // Mirroring reverses the winding of the triangles; without this switch, culling would
        // remove the near side of a mirrored copy.
        glFrontFace(key.isMirrored ? GL_CCW : GL_CW);
        const GLenum indexType = BindMesh(*draw->mesh, first);
        const auto drawAll = [&] {
            glDrawElementsInstanced(GL_TRIANGLES, key.mesh->indices.size(), indexType, nullptr,
                                    count);
        };
        if (key.laysDepth) {
            LayDepth(drawAll);
            ++calls;
        }
        drawAll();

        // All copies count: 100 copies of a mesh with 300 triangles make 30,000, enough for a
        // flush.
        unsent += count * key.mesh->TriangleCount();
        if (_isSoftware && unsent >= trianglesPerFlush) {
            glFlush();
            unsent = 0;
        }
    }
    // The last call may have been a shadow, and the offset would otherwise leak into whatever is
    // drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

void MeshPass::Sort(const FrameContents& frame) {
    _sorted.clear();
    for (const MeshDraw& draw : frame.meshes) {
        const bool hasTexture = draw.appearance.texture != nullptr;
        // An opaque tint looks the same inside and outside the window, so it keeps the cheaper
        // program.
        const bool isWindowed = draw.appearance.fadesInWindow && draw.appearance.color.a < 1;
        // Sheer draws sort by negated distance, so one at 50 comes before one at 10 and blending
        // runs from back to front. Other stages use 0, which lets copies at different distances
        // share a call. A negative determinant means that the matrix mirrors.
        const Key key{.stage = draw.stage,
                      .nearness = draw.stage == MeshStage::Sheer ? -draw.distance : 0,
                      .program = (draw.isLitByPixel ? litByPixel : 0) |
                                 (hasTexture ? textured : 0) | (isWindowed ? windowed : 0),
                      .textured = hasTexture ? &draw : nullptr,
                      .mesh = draw.mesh->get(),
                      .isMirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0,
                      .laysDepth = draw.laysDepth};
        _sorted.push_back({key, &draw});
    }
    // Within a run of equal keys the nearest draw comes first, which `PlanCalls` relies on. The
    // address settles the remaining ties.
    std::ranges::sort(_sorted, {}, [](const Sorted& sorted) {
        return std::tie(sorted.key, sorted.draw->distance, sorted.draw);
    });
}

void MeshPass::PlanCalls() {
    _calls.clear();
    for (std::size_t i = 0; i < _sorted.size(); ++i) {
        // A new call opens wherever the key changes: keys A, A, B give the calls {0, 2} and {2,
        // 1}.
        if (i == 0 || _sorted[i].key != _sorted[i - 1].key) _calls.push_back({i, 0});
        ++_calls.back().count;
    }
    // Solid things go from front to back, so that fewer hidden pixels are shaded.
    const auto isSolid = [&](Call call) {
        return _sorted[call.first].key.stage == MeshStage::Solid;
    };
    // The stage leads the key and Solid is its lowest value, so solid calls form the front part
    // that `partition_point` needs. Only the calls move; their positions in `_sorted` still hold.
    // Later stages keep their order.
    std::ranges::sort(_calls.begin(), std::ranges::partition_point(_calls, isSolid), {},
                      [&](Call call) {
                          const MeshDraw* nearest = _sorted[call.first].draw;
                          return std::pair(nearest->distance, nearest);
                      });
}

void MeshPass::UploadInstances() {
    _instances.clear();
    for (const Sorted& sorted : _sorted) {
        const Appearance& look = sorted.draw->appearance;
        const float hue = glm::radians(look.hueShift);
        // The last row of the matrix is dropped, so three attributes carry it instead of four. The
        // cosine and sine are worked out here once for each copy, not for each vertex.
        _instances.push_back({glm::mat3x4(glm::transpose(sorted.draw->toWorld)),
                              {std::cos(hue), std::sin(hue), look.unlit, look.hazy},
                              ToColor32(look.color),
                              ToColor32(look.glaze)});
    }
    Fill<Instance>(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

const Program& MeshPass::UseProgram(int index, const FrameContents& frame) {
    // The three option bits give 0 to 7, one slot for each combination.
    std::optional<Program>& program = _programs[index];
    if (!program) {
        program.emplace(meshShader,
                        std::string(index & litByPixel ? "#define LIT_BY_PIXEL\n" : "") +
                            (index & textured ? "#define TEXTURED\n" : "") +
                            (index & windowed ? "#define WINDOWED\n" : ""));
    }
    program->Use();
    // Set at every switch, since a program kept from an earlier frame still holds that frame's
    // view and light.
    SetUniforms(*program, frame.view, frame.lighting);
    if (index & windowed) SetWindow(*program, frame.sightWindow);
    return *program;
}

GLenum MeshPass::BindMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t firstInstance) {
    Upload& upload = _meshes[mesh];
    glBindVertexArray(upload.layout);
    // The vertex array must be bound already, because it records the index buffer and attributes
    // set here. Later draws of the mesh skip all this.
    if (!upload.indexType) {
        Fill<MeshVertex>(GL_ARRAY_BUFFER, upload.vertices, mesh->vertices, GL_STATIC_DRAW);
        upload.indexType = FillIndices(upload.indices, mesh->indices);
        constexpr std::size_t stride = sizeof(MeshVertex);
        SetAttribute(0, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
        SetAttribute(1, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
        SetAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color));
        SetAttribute(3, 2, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, gloss));
        for (GLuint i = firstInstanceAttribute; i < attributeCount; ++i)
            glVertexAttribDivisor(i, 1);
    }

    // OpenGL ES 3.0 cannot start a call at a given instance, so the attributes are moved to it.
    constexpr std::size_t stride = sizeof(Instance);
    const std::size_t start = firstInstance * stride;
    // The attributes below take their data from the buffer bound now, and filling a new mesh
    // leaves its vertex buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // A `mat3x4` input takes three locations in a row, 4 to 6, one for each column of four floats.
    for (int row = 0; row < 3; ++row) {
        SetAttribute(4 + row, 4, GL_FLOAT, stride, start + row * sizeof(Vector4));
    }
    SetAttribute(7, 4, GL_FLOAT, stride, start + offsetof(Instance, hueUnlitHazy));
    SetAttribute(8, 4, GL_UNSIGNED_BYTE, stride, start + offsetof(Instance, tint));
    SetAttribute(9, 4, GL_UNSIGNED_BYTE, stride, start + offsetof(Instance, glaze));
    return upload.indexType;
}

} // namespace Engine::Gl
