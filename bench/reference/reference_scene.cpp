/*
 * Draws a fixed load for the game to be compared with: 150 lit balls in a multisampled
 * framebuffer, which is then resolved into a plain one, and 200 blended quads on top. The
 * constructor uploads the geometry and sets the state that both passes share. Each pass sets depth
 * test, culling and blending itself, since the two need opposite settings. The frame counter only
 * turns the balls.
 */
#include "reference/reference_scene.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

namespace Bench {
namespace {

using namespace Engine::Gl;

constexpr int ballColumns = 15, ballRows = 10;
// Each of the 10 bands between rings has 20 four-sided patches of two triangles, which makes 400
// for a ball.
constexpr int rings = 10, sectors = 20, ballTriangles = 2 * rings * sectors;
static_assert(ballColumns * ballRows * ballTriangles == 60'000);
constexpr int quadColumns = 20, quadRows = 10, quadPixels = 32;

// Both stages share this source, and `VERTEX` selects one. The ball is a unit sphere about its
// origin, so a position serves as its own normal. The normal is not rotated, so the shading turns
// with the ball.
constexpr const char* litShader = R"(
varying vec3 normal;
#ifdef VERTEX
uniform mat4 toClip;
layout(location = 0) in vec3 position;
void main() {
    normal = position;
    gl_Position = toClip * vec4(position, 1.0);
}
#else
uniform vec3 color;
out vec4 result;
void main() {
    float sun = max(dot(normalize(normal), vec3(0.4, 0.7, -0.6)), 0.0);
    result = vec4(color * (0.3 + 0.7 * sun), 1.0);
}
#endif
)";

// The corners are already in clip space, so there is no matrix. Position and texture coordinates
// share one attribute.
constexpr const char* texturedShader = R"(
varying vec2 uv;
#ifdef VERTEX
layout(location = 0) in vec4 positionAndUv;
void main() {
    uv = positionAndUv.zw;
    gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
}
#else
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, uv); }
#endif
)";

// Works on the framebuffer that is bound at the time, so the caller binds it first. With 0 samples
// the storage is single-sampled.
void Attach(GLenum point, const Renderbuffer& buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, ReferenceScene::width,
                                     ReferenceScene::height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

} // namespace

ReferenceScene::ReferenceScene() : _lit(litShader, ""), _textured(texturedShader, "") {
    // These glibc settings hold for the whole process: free memory at the top of the heap is kept
    // up to 64 MB, and blocks under 2 MB normally come from the heap. Setting them also stops
    // glibc from adjusting the thresholds itself.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    MakeTargets();
    MakeBall();
    MakeQuads();
    glViewport(0, 0, width, height);
    glClearColor(0.5f, 0.7f, 1, 1);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The balls stand at positive z, in front of the camera, and seen from outside their triangles
    // run clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void ReferenceScene::Draw() {
    // The caller may have used another context since the last draw, as happens when frames of the
    // game are timed in turn.
    _context.MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, _world);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBalls();

    // Rebinds only the draw side. The multisampled framebuffer stays bound for reading, as the
    // source of the blit that resolves it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    DrawQuads();
    // Waits for the rendering to end, so that a timed draw covers more than handing over the
    // commands.
    glFinish();
    ++_frame;
}

void ReferenceScene::MakeTargets() {
    glBindFramebuffer(GL_FRAMEBUFFER, _world);
    Attach(GL_COLOR_ATTACHMENT0, _worldColor, GL_RGBA8, samples);
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    Attach(GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGBA8, 0);
}

void ReferenceScene::MakeBall() {
    // The poles are left open, so that no triangle is without area.
    std::vector<glm::vec3> vertices;
    for (int ring = 0; ring <= rings; ++ring) {
        // Rings run from 4 to 176 degrees below the top, with ring 5 at 90.
        const float down = glm::radians(4 + 172.0f * ring / rings);
        for (int sector = 0; sector < sectors; ++sector) {
            const float round = glm::radians(360.0f * sector / sectors);
            vertices.emplace_back(std::sin(down) * std::cos(round), std::cos(down),
                                  std::sin(down) * std::sin(round));
        }
    }
    std::vector<GLuint> indices;
    // Stops before the last ring, which has none below it to join.
    for (GLuint here = 0; here < rings * sectors; ++here) {
        // The last sector wraps round to the first of its own ring: 39 leads to 20, not to 40.
        const GLuint next = here / sectors * sectors + (here + 1) % sectors;
        indices.insert(indices.end(),
                       {here, next, next + sectors, here, next + sectors, here + sectors});
    }

    // Bound before the buffers are filled, because the vertex array records the index buffer and
    // the attribute layout.
    glBindVertexArray(_ball);
    Fill<glm::vec3>(GL_ARRAY_BUFFER, _ballVertices, vertices, GL_STATIC_DRAW);
    Fill<GLuint>(GL_ELEMENT_ARRAY_BUFFER, _ballIndices, indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(glm::vec3), 0);
}

void ReferenceScene::MakeQuads() {
    // Clip space is 2 units across, hence the factor of 2 in turning pixels into its units.
    const glm::vec2 size(2.0f * quadPixels / width, 2.0f * quadPixels / height);
    std::vector<glm::vec4> vertices;
    for (int i = 0; i < quadColumns * quadRows; ++i) {
        const glm::vec2 cell(i % quadColumns, i / quadColumns);
        // Quads start 0.1 apart across and 0.2 apart upwards, from -0.98 to 0.92 and 0.82.
        const glm::vec2 origin = cell * 2.0f / glm::vec2(quadColumns, quadRows) - 0.98f;
        // Two triangles share corners 1 and 2. The low bit of a corner is its u and the high bit
        // its v, so corner 2 is (0, 1).
        for (int corner : {0, 1, 2, 2, 1, 3}) {
            const glm::vec2 uv(corner % 2, corner / 2);
            vertices.emplace_back(origin + uv * size, uv);
        }
    }
    glBindVertexArray(_quads);
    Fill<glm::vec4>(GL_ARRAY_BUFFER, _quadVertices, vertices, GL_STATIC_DRAW);
    SetAttribute(0, 4, GL_FLOAT, sizeof(glm::vec4), 0);

    constexpr int side = 64;
    const std::vector<GLuint> pixels(side * side, 0xc0a0b0c0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default filter reads mipmaps. With only level 0 uploaded, the texture would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// A wall of turning balls that fills the view, each wholly within it.
void ReferenceScene::DrawBalls() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _lit.Use();
    glBindVertexArray(_ball);
    const GLint toClip = _lit.Uniform("toClip"), color = _lit.Uniform("color");
    const glm::mat4 projection =
        glm::perspective(glm::radians(30.0f), float(width) / height, 1.0f, 100.0f);

    for (int i = 0; i < ballColumns * ballRows; ++i) {
        const int column = i % ballColumns, row = i / ballColumns;
        // Centres the grid on the view. The top row lies at 4.5 * 2 = 9 and reaches 10 with its
        // radius of 1, while half the view's height at distance 38 is about 10.2.
        const glm::vec3 place((column - 7) * 2.36f, (row - 4.5f) * 2, 38);
        // Moving first and turning second in the product spins each ball about its own centre.
        // Adding the index gives each a different angle.
        const glm::mat4 matrix =
            glm::rotate(glm::translate(projection, place), 0.01f * (_frame + i), {0, 1, 0});
        glUniformMatrix4fv(toClip, 1, false, &matrix[0].x);
        glUniform3f(color, float(column) / ballColumns, float(row) / ballRows, 0.6f);
        // The null pointer is an offset of 0 into the index buffer that the vertex array holds.
        glDrawElements(GL_TRIANGLES, 3 * ballTriangles, GL_UNSIGNED_INT, nullptr);
    }
}

void ReferenceScene::DrawQuads() {
    glDisable(GL_DEPTH_TEST);
    // The quads run counter-clockwise, which counts as the back here, so culling left on from the
    // balls would remove them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    _textured.Use();
    glBindVertexArray(_quads);
    // All 200 quads go in one call of 1200 vertices, whereas each ball takes a call of its own.
    glDrawArrays(GL_TRIANGLES, 0, 6 * quadColumns * quadRows);
}

} // namespace Bench
