/*
 * Counts down the abilities of the main owner and decides when each is ready. PreInit creates the
 * owner entity with blank abilities, so it must run before anything calls Abilities(). Init then
 * sets the opening cool-downs, and each Run applies the requests before it counts, so they take
 * effect in the same frame.
 */
#include "game/gameplay/abilities/abilities_cooldown_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/ui/framework/hud_service.h"

namespace game {

void AbilitiesCooldownSystem::PreInit() {
    runtimeData->MainAbilitiesOwnerEntity = world->Post<AbilitiesOwner>();
    for (const AbilityType type : EnumValues<AbilityType>()) {
        if (type != AbilityType::None) Abilities()[type] = {};
    }
    // The level before may have been left in the middle of one.
    runtimeData->AbilityInProgress = AbilityType::None;
}

void AbilitiesCooldownSystem::Init() {
    for (auto& [type, ability] : Abilities()) {
        // The initial timing is a share of the full cool-down: 0.5 of 40 seconds starts at 20.
        ability.CurrentCooldown = staticData->Abilities().InitialTiming[type] * ability.Cooldown;
    }
}

void AbilitiesCooldownSystem::Run() {
    // Restarts go before resets, so a full reset wins when both arrive in one frame.
    ProcessRestartCooldownRequests();
    ProcessResetCooldownRequests();
    ProcessCooldown();
}

void AbilitiesCooldownSystem::ProcessRestartCooldownRequests() {
    for (auto [entity, request] : restartRequests) {
        Ability& ability = Abilities().at(request.AbilityType);
        ability.CurrentCooldown = RollShortCooldown() ? ability.Cooldown / 2 : ability.Cooldown;
        // Outside the main gameplay nothing else would clear it, and the ability would fire in every frame.
        ability.IsReady = false;
        entity.Destroy();
    }
}

void AbilitiesCooldownSystem::ProcessResetCooldownRequests() {
    for (auto [entity, request] : resetRequests) {
        Ability& ability = Abilities().at(request.AbilityType);
        // A partial reset only caps the time left: with a Cooldown of 30, 45 drops to 30 but 12
        // stays 12.
        ability.CurrentCooldown = request.IsFullReset ? 0 : std::min(ability.CurrentCooldown, ability.Cooldown);
        entity.Destroy();
    }
}

void AbilitiesCooldownSystem::ProcessCooldown() {
    // Outside the main gameplay time stands still and IsReady keeps its value, though requests are
    // still handled.
    if (runtimeData->GameplayState != GameplayState::MainGameplay) return;

    for (auto& [type, ability] : Abilities()) {
        if (!ability.IsReady && ability.CurrentCooldown > 0) ability.CurrentCooldown -= Time::Delta();
        // Worked out anew in each frame, so an ability whose time is up can still wait for the
        // other conditions.
        ability.IsReady = ability.CurrentCooldown <= NoTimeLeft && IsAbilityReady(type, ability);
    }
}

bool AbilitiesCooldownSystem::IsAbilityReady(AbilityType type, const Ability& ability) const {
    // A closed ability still counts down, so it may be ready as soon as it is opened.
    if (!ability.IsOpened) return false;
    // Its first showing waits until the panel in which it was bought is out of the way.
    return HasEverFired(*saveData, type) || hudService->IsHudElementHidden(HudElementType::UpgradesAbilities);
}

bool AbilitiesCooldownSystem::RollShortCooldown() const {
    // The roll starts at 1, so a chance below 1 never succeeds, and one of 100 always does.
    return runtimeData->ValueOf(staticData->Upgrades().AbilitiesCooldownModifyChance) >= Random::Range(1.0f, 100.0f);
}

std::map<AbilityType, Ability>& AbilitiesCooldownSystem::Abilities() const {
    return runtimeData->MainAbilitiesOwnerEntity.Get<AbilitiesOwner>().Abilities;
}

}  // namespace game
