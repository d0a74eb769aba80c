#include "engine/physics/bullet/dynamics.h"

namespace Engine {
namespace {

/// A contact is found only once it has happened, so shorter steps mean shallower dents.
constexpr int substeps = 4;
/// The share of an overlap that one substep pushes out.
constexpr float recovery = 0.8f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 128;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

} // namespace

Dynamics::Dynamics() : _configuration(SmallPools()) {
    _world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = _world.getSolverInfo();
    // Overlaps are undone by moving bodies, never by speeding them up, so nothing bounces.
    solver.m_splitImpulse = true;
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = recovery;
}

void Dynamics::Step(float seconds) {
    if (_world.getNonStaticRigidBodies().size() == 0) return;
    for (int i = 0; i < substeps; ++i) _world.stepSimulation(seconds / substeps, 0);
}

Dynamics::Obstacle::Obstacle(Dynamics& dynamics, const Volume& volume)
    : _world(dynamics._world), _shape(ToBullet(volume.shape)) {
    _object.setCollisionShape(_shape.get());
    _object.setWorldTransform(ToBullet(volume.pose));
    _object.setFriction(1); // Frictions multiply, so the body's own decides.
    _object.setActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&_object);
}

Dynamics::Obstacle::~Obstacle() {
    _world.removeCollisionObject(&_object);
}

void Dynamics::Obstacle::Move(const Pose& pose) {
    _object.setWorldTransform(ToBullet(pose));
    _world.updateSingleAabb(&_object);
}

Dynamics::Body::Body(Dynamics& dynamics, std::span<const Volume> parts,
                     const BodySettings& settings)
    : _world(dynamics._world) {
    for (const Volume& part : parts) {
        _parts.push_back(ToBullet(part.shape));
        _shape.addChildShape(ToBullet(part.pose), _parts.back().get());
    }
    btVector3 inertia(1, 1, 1);
    if (!parts.empty()) _shape.calculateLocalInertia(settings.mass, inertia);
    _body.setMassProps(settings.mass, inertia);
    _body.setFriction(settings.friction);
    _body.setLinearFactor(ToBullet(settings.moveFreedom));
    _body.setAngularFactor(ToBullet(settings.turnFreedom));
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _body.setGravity(ToBullet(settings.gravity));
    _body.setActivationState(DISABLE_DEACTIVATION);
    // Reacting to a contact before it is made would trip a body on the seams of a floor.
    _body.setContactProcessingThreshold(0);
    _world.addRigidBody(&_body);
}

Dynamics::Body::~Body() {
    _world.removeRigidBody(&_body);
}

void Dynamics::Body::SetVelocity(Vector3 velocity) {
    _body.setLinearVelocity(ToBullet(velocity) * _body.getLinearFactor());
}

} // namespace Engine
