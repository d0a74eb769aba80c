/*
 * Registers the physics components, then hooks the one PhysicsWorld into the runtime: it steps in
 * the Physics phase and glides the transforms in Interpolation.
 */
#include "engine/physics/register.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterPhysics() {
    RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, BoxCollider2D, Rigidbody>();
    Runtime::On(Phase::Physics) += [] { PhysicsWorld::Get().Step(); };
    Runtime::On(Phase::Interpolation) += [] { PhysicsWorld::Get().Interpolate(); };
}

} // namespace Engine
