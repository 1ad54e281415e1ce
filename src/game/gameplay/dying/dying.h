#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/data/ids/ability_type.h"
#include "game/data/ids/death_cause.h"
#include "game/data/ids/upgrade_type.h"
#include "game/game.h"

namespace game {

/// Marks an entity as killed, until it is recycled. Whoever kills it also sees to its DestroyRequest.
struct Dying {
    float DyingTime = 0;
    game::DeathCause DeathCause = game::DeathCause::None;
    Sequence DyingSequence;
};

/// Makes a death pay, once.
struct ProfitSource {
    Ref<engine::Transform> Transform;
    /// The upgrade that prices the kill.
    UpgradeType SourceUpgradeType = UpgradeType::None;

    FIELDS(SourceUpgradeType)
};

/// Gives `entity` this cause of death, and stops whatever an earlier one was doing to it.
Dying& StartDying(ecs::Entity entity, DeathCause cause);

/// Times every death, and hands its worth to the economy as a ProfitPoint.
class DyingSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static AbilityType GetRelatedAbilityType(ecs::Entity entity, DeathCause deathCause);

    ecs::Inject<ecs::World> world;
    ecs::Filter<With<Dying>> dyingFilter;
};

}  // namespace game
