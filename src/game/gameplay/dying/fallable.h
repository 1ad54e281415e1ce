#pragma once

#include "engine/base/enum.h"
#include "engine/physics/fwd.h"
#include "game/data/fwd.h"
#include "game/gameplay/dying/dying.h"

namespace game {

NAMED_ENUM(FallType, None = 0, Jump = 1, FastJump = 2, Fall = 3);

/// Something that the hole can swallow.
struct Fallable {
    Ref<engine::Transform> Transform;
    Ref<engine::Rigidbody> Rigidbody;
    /// How far inside the edge it starts to fall.
    float FallableRadius = 0;
    float DistanceToHole = 0;

    FIELDS(FallableRadius)
};

/// Asks, for one frame, for its entity to go into the hole.
struct StartFall {
    game::FallType FallType = game::FallType::None;
};

/// From now on the body goes only where its transform is put. A Fallable gets its own settings back in the pool.
void ReleaseFromPhysics(Rigidbody& body);

/// Takes whatever has stepped over the edge, or was told to, away from physics and plays its way down.
class FallableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    void TriggerFalls();
    void ProcessStartFall();
    static void Jump(ecs::Entity entity, const Fallable& fallable);
    static void Sink(ecs::Entity entity, const Fallable& fallable);
    void Tumble(ecs::Entity entity, const Fallable& fallable) const;
    static Vector3 GetTargetPosition(const Fallable& fallable, float forwardFactor);

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<Fallable>, Without<Dying>> standing;
    ecs::Filter<With<Fallable, StartFall>> starting;
};

}  // namespace game
