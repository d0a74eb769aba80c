#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/offscreen_context.h"

namespace Bench {

/// The yardstick that makes figures comparable between machines: 60,000 plain lit triangles in 150
/// draws and 200 UI quads, straight on OpenGL in a context of its own. It is not made slow to
/// flatter the game: back faces are culled, the quads are one draw after the resolve, and freed
/// memory is kept.
class ReferenceScene {
public:
    static constexpr int width = 1280, height = 720, samples = 4;

    ReferenceScene();
    ~ReferenceScene() { _context.MakeCurrent(); }

    /// Draws one frame to the end.
    void Draw();

private:
    void MakeTargets();
    void MakeBall();
    void MakeQuads();
    void DrawBalls();
    void DrawQuads();

    Engine::Gl::OffscreenContext _context;
    Engine::Gl::Program _lit, _textured;
    Engine::Gl::Framebuffer _world, _resolved;
    Engine::Gl::Renderbuffer _worldColor, _depth, _resolvedColor;
    Engine::Gl::VertexArray _ball, _quads;
    Engine::Gl::Buffer _ballVertices, _ballIndices, _quadVertices;
    Engine::Gl::TextureName _picture;
    int _frame = 0;
};

} // namespace Bench
