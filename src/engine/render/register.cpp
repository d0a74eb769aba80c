/*
 * Registers the rendering components with the engine and hooks the release of unused sprites and
 * models to the runtime's Destruction phase, so this has to run before that phase can release
 * anything.
 */
#include "engine/render/register.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterRendering() {
    RegisterComponents<Camera, Environment, LineRenderer, MeshRenderer, ParticleSystem,
                       TrailRenderer>();
    Runtime::On(Phase::Destruction) += &Sprite::ReleaseUnused;
    Runtime::On(Phase::Destruction) += &Model::ReleaseUnused;
}

} // namespace Engine
