#pragma once

#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/convert.h"

namespace Engine {

/// Moves bodies and keeps them out of obstacles and of each other. Triggers never get here.
class Dynamics {
public:
    /// A solid that bodies cannot push. It is in the simulation for as long as it lives.
    class Obstacle {
    public:
        Obstacle(Dynamics& dynamics, const Volume& volume);
        ~Obstacle();
        Obstacle(const Obstacle&) = delete;

        void Move(const Pose& pose);

    private:
        btDiscreteDynamicsWorld& _world;
        std::unique_ptr<btConvexShape> _shape;
        btCollisionObject _object;
    };

    struct BodySettings {
        float mass = 1;
        float friction = 0;
        Vector3 gravity;
        Vector3 moveFreedom{1}; ///< For each world axis, 1 where the body may move and 0 where not.
        Vector3 turnFreedom{1};
    };

    /// A simulated solid, whose mass is centred on its origin. Its parts are given in its own
    /// space.
    class Body {
    public:
        Body(Dynamics& dynamics, std::span<const Volume> parts, const BodySettings& settings);
        ~Body();
        Body(const Body&) = delete;

        Pose GetPose() const { return FromBullet(_body.getWorldTransform()); }
        void SetPose(const Pose& pose) { _body.setCenterOfMassTransform(ToBullet(pose)); }
        Vector3 Velocity() const { return FromBullet(_body.getLinearVelocity()); }
        void SetVelocity(Vector3 velocity);

    private:
        btDiscreteDynamicsWorld& _world;
        std::vector<std::unique_ptr<btConvexShape>> _parts;
        btCompoundShape _shape{false};
        btRigidBody _body{0, nullptr, &_shape};
    };

    Dynamics();
    void Step(float seconds);

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

} // namespace Engine
