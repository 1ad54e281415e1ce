#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/ecs/entity.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(MobState, None = 0, Normal = 1, Pushing = 2, Dead = 3);

/// One of the crowd that walks to the hole and waits at its rim.
struct Mob {
    Ref<engine::Transform> Transform;
    Ref<engine::Rigidbody> Rigidbody;
    Ref<engine::MeshRenderer> MeshRenderer;
    MobState State = MobState::None;
    /// How long it has been Pushing; 0 in any other state.
    float PushingStateTime = 0;
};

/// What a mob or a big mob has right in front of it, as of the last fixed step.
struct MobsPusher {
    Ref<engine::Transform> Transform;
    Ref<engine::Rigidbody> Rigidbody;
    /// The forward probe has a fixed size, and goes by neither of these.
    float ForwardOffset = 0;
    float TouchRadius = 0;
    bool IsMobRunsIntoAnotherMob = false;
    /// Only those that are not dying.
    std::vector<ecs::Entity> MobsInFrontEntities;

    FIELDS(ForwardOffset, TouchRadius)
};

/// Asks for one mob to appear on the spawn ring.
struct CreateMobRequest {};

/// Asks for one of the mobs that wait at the rim to be dropped into the hole.
struct PushMobRequest {};

struct MobRunToHoleRequest {
    ecs::Entity MobEntity;
};

/// Turns the mobs in front of `pusher` to Pushing, which is how a shove travels through the crowd.
void PushMobsInFront(const MobsPusher& pusher);

}  // namespace game
