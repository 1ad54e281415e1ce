/*
 * Adds up the time each entity spends dying and pays for its death. StartDying records only the
 * cause; the payment comes when DyingSystem runs and finds a ProfitSource beside the Dying, so it
 * uses whichever cause was written last.
 */
#include "game/gameplay/dying/dying.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/economy/profit/profit_point.h"
#include "game/gameplay/big_mobs/big_mob.h"

namespace game {

using ProfitSourceProvider = EcsComponentWithTransformProvider<ProfitSource>;
REGISTER_COMPONENT(ProfitSourceProvider);

Dying& StartDying(ecs::Entity entity, DeathCause cause) {
    Dying& dying = entity.Ensure<Dying>();
    dying.DeathCause = cause;
    dying.DyingSequence.Kill();
    return dying;
}

void DyingSystem::Run() {
    for (auto [entity, dying] : dyingFilter) {
        dying.DyingTime += Time::Delta();
        const ProfitSource* source = entity.TryGet<ProfitSource>();
        if (!source) continue;

        world->Post(ProfitPoint{.Position = source->Transform->Position(),
                                .SourceUpgradeType = source->SourceUpgradeType,
                                .DeathCause = dying.DeathCause,
                                .RelatedAbilityType = GetRelatedAbilityType(entity, dying.DeathCause)});
        // Removing the source is what makes the payment single: later runs find none and only add
        // to DyingTime.
        entity.Remove<ProfitSource>();
    }
}

AbilityType DyingSystem::GetRelatedAbilityType(ecs::Entity entity, DeathCause deathCause) {
    // This test comes before the cause, so a big mob hit by a meteor counts for BigMob and not for
    // MeteorRain.
    if (entity.Has<BigMob>()) return AbilityType::BigMob;
    switch (deathCause) {
        case DeathCause::HitByTentacle: return AbilityType::Tentacle;
        case DeathCause::HitByMeteor: return AbilityType::MeteorRain;
        case DeathCause::SuckedByTornado: return AbilityType::Tornado;
        case DeathCause::SuckedByHole: return AbilityType::HoleWidening;
        default: return AbilityType::None;
    }
}

}  // namespace game
