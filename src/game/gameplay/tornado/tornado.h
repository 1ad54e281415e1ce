#pragma once

#include "engine/ecs/entity.h"
#include "engine/physics/fwd.h"
#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

/// Crosses the level along a drifting ellipse, and carries off every mob that it touches.
struct Tornado {
    Ref<engine::Transform> Transform;
    Ref<engine::CapsuleCollider> CapsuleCollider;
    /// How fast caught mobs are drawn to the core, and whirled round it in degrees a second.
    float SuckingSpeed = 0;
    float RotationSpeed = 0;

    /// The ellipse's half-widths along x and z.
    Vector2 Radii;
    /// In radians for each unit of MovementTime, as the drift is in world units.
    float AngularVelocity = 0;
    Vector3 LinearVelocity;
    /// MovementTime for each second.
    float TimeScale = 0;
    float MovementTime = 0;

    FIELDS(SuckingSpeed, RotationSpeed, Radii, AngularVelocity, LinearVelocity, TimeScale, MovementTime)
    void OnLoaded(const Content& source) const;

    /// Where it is now, from the start of its path.
    Vector3 PathOffset() const;
};

/// On a mob that a tornado has caught.
struct SuckingByTornado {
    ecs::Entity TornadoEntity;
};

/// Asks for a tornado to set out.
struct CreateTornadoRequest {};

}  // namespace game
