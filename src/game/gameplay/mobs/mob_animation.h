#pragma once

#include <optional>

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/gameplay/animation/baked_animatable.h"
#include "game/gameplay/dying/fallable.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movable.h"

namespace game {

struct Hole;

struct MobAnimation {
    /// The measured speed from which a mob counts as running.
    float SwitchToRunningAnimationSpeed = 0;

    FIELDS(SwitchToRunningAnimationSpeed)
};

/// Picks the clip that fits what each mob is doing.
class MobAnimationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static int GetAnimationIndex(ecs::Entity entity, const Movable& movable, const MobAnimation& mobAnimation,
                                 const Fallable& fallable, const Hole& mainHole);
    static std::optional<int> GetTransactionAnimationIndex(int current, int next);

    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<Movable, BakedAnimatable, MobAnimation, Fallable, Mob>> mobs;
};

}  // namespace game
