/*
 * Fills two system lists that the caller owns, one for frame updates and one for fixed steps.
 * Systems hand work to each other through components in the level's world, so a system's place
 * decides whether its output is picked up in the same frame or the next. The update list runs
 * roughly from input and level switching through gameplay, economy and UI to visuals and sound,
 * with clean-up points set in between. State changes and the automatic save close it.
 */
#include "game/core/level/gameplay_state_systems.h"

#include "game/bridge/contacts/contact_events.h"
#include "game/bridge/factory/factory_systems.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/lifecycle/lifetime.h"
#include "game/bridge/lifecycle/openable.h"
#include "game/core/level/level_systems.h"
#include "game/economy/offers/auto_tap_system.h"
#include "game/economy/offers/extra_gems_system.h"
#include "game/economy/offers/fly_chest.h"
#include "game/economy/offers/free_cash_system.h"
#include "game/economy/offers/free_reward_chest.h"
#include "game/economy/offline/offline_reward.h"
#include "game/economy/offline/x2_profit.h"
#include "game/economy/profit/profit_calculation_system.h"
#include "game/economy/profit/profit_mini_announcers_system.h"
#include "game/economy/progression/progression_systems.h"
#include "game/economy/shop/shop_events.h"
#include "game/gameplay/abilities/abilities_cooldown_system.h"
#include "game/gameplay/animation/animatable.h"
#include "game/gameplay/animation/animation_events.h"
#include "game/gameplay/animation/baked_animatable.h"
#include "game/gameplay/big_mobs/big_mob_animation.h"
#include "game/gameplay/big_mobs/big_mob_systems.h"
#include "game/gameplay/buildings/base_building.h"
#include "game/gameplay/buildings/bounceable.h"
#include "game/gameplay/buildings/buyable.h"
#include "game/gameplay/buildings/piggy_bank.h"
#include "game/gameplay/buildings/piggy_bank_world_ui.h"
#include "game/gameplay/camera/camera_transform.h"
#include "game/gameplay/floating_text/mini_announcer.h"
#include "game/gameplay/hole/apply_holes_upgrades_system.h"
#include "game/gameplay/hole/hole_system.h"
#include "game/gameplay/input/highlightable.h"
#include "game/gameplay/input/player_input_system.h"
#include "game/gameplay/interaction/glow.h"
#include "game/gameplay/interaction/interaction.h"
#include "game/gameplay/meteors/meteor_rain.h"
#include "game/gameplay/mobs/apply_mobs_upgrades_system.h"
#include "game/gameplay/mobs/mob_animation.h"
#include "game/gameplay/mobs/mob_check_collisions_system.h"
#include "game/gameplay/mobs/mob_flow_system.h"
#include "game/gameplay/movement/agent_movement.h"
#include "game/gameplay/movement/linear_movement.h"
#include "game/gameplay/movement/movement.h"
#include "game/gameplay/tentacles/tentacles.h"
#include "game/gameplay/tornado/tornado_systems.h"
#include "game/gameplay/visuals/visual_appearable.h"
#include "game/gameplay/visuals/visual_equipment.h"
#include "game/gameplay/visuals/visual_replacement.h"
#include "game/narrative/locks.h"
#include "game/narrative/narrative_system.h"
#include "game/narrative/pointers.h"
#include "game/save/save_systems.h"
#include "game/services/ads/ads_systems.h"
#include "game/services/ads/no_internet_system.h"
#include "game/services/analytics/analytics_system.h"
#include "game/services/audio/music.h"
#include "game/services/audio/sound_requests.h"
#include "game/services/audio/sound_system.h"
#include "game/services/haptics/vibration_system.h"
#include "game/ui/flow/delayed_execution.h"
#include "game/ui/flow/hints.h"
#include "game/ui/flow/ui_flow_system.h"

namespace game {

// The order carries meaning: what a later system asks of an earlier one happens in the next frame, and a one-frame
// component lives until the list next reaches its clean-up point.
void GameplayStateSystems::FillUpdateSystems(ecs::SystemList& systems) {
    systems.Add<PoolsSystem>();
    systems.Add<RegisterEntitySceneObjectsOnSceneSystem>();
    systems.Add<PlayerInputSystem>();
    systems.Add<SaveAndLoadProgressSystem>();
    // The request goes right after LevelControllerSystem has run, so one request gives one switch.
    // That system only tests whether a request exists, so one left in the world would start the
    // switch again in the next frame.
    systems.Add<LevelControllerSystem>().OneFrame<GoToLevelRequest>();
    systems.Add<DelayedExecutionSystem>();
    systems.Add<StartCurrencySystem>();
    systems.Add<LevelsMapSystem>();
    systems.Add<BuyableSystem>();
    systems.Add<PrestigeSystem>();
    systems.Add<AutoTapSystem>();
    systems.Add<CameraApplyTransformSystem>();
    systems.Add<CameraTransformSystem>();
    // The upgrade systems stand above the hole, mob, tornado, tentacle and meteor systems, so what
    // they apply is in place before those run in the same frame.
    systems.Add<ApplyHolesUpgradesSystem>();
    systems.Add<ApplyMobsUpgradesSystem>();
    systems.Add<ApplyBigMobsUpgradesSystem>();
    systems.Add<ApplyTornadoUpgradesSystem>();
    systems.Add<ApplyTentaclesUpgradesSystem>();
    systems.Add<ApplyMeteorRainUpgradesSystem>();
    systems.Add<AbilitiesCooldownSystem>();
    systems.Add<PiggyBankBuildingSystem>();
    systems.Add<BaseBuildingSystem>();
    systems.Add<TentaclesFlowSystem>();
    systems.Add<MeteorRainsFlowSystem>();
    systems.Add<TornadoFlowSystem>();
    systems.Add<HoleSystem>();
    systems.Add<BigMobFlowSystem>();
    systems.Add<MobFlowSystem>();
    systems.Add<FallableSystem>();
    systems.Add<HighlightableSystem>();
    // The clean-up sits just above InteractionsSystem. An InteractionStartedEvent added there or
    // further down lasts through the rest of this frame and is still there for next frame's
    // systems down to DyingSystem.
    systems.Add<DyingSystem>().OneFrame<InteractionStartedEvent>();
    systems.Add<InteractionsSystem>();
    systems.Add<InteractionPlaceAnimationSystem>();
    systems.Add<SpeedUpReceiverSystem>();
    systems.Add<SpeedModifiableSystem>();
    systems.Add<NavMeshAgentSpeedUpdateSystem>();
    systems.Add<MovableSystem>();
    systems.Add<FreeCashSystem>();
    systems.Add<ExtraGemsSystem>();
    systems.Add<FreeRewardChestSystem>();
    systems.Add<FlyChestSystem>();
    systems.Add<TransformMovementSystem>();
    systems.Add<NarrativeSystem>();
    systems.Add<X2ProfitSystem>();
    systems.Add<OfflineRewardSystem>();
    systems.Add<ProfitCalculationSystem>();
    // A request added by ProfitCalculationSystem or anything above it is available here in the
    // same frame, then dropped. One added further down waits for the next frame.
    systems.Add<ProfitMiniAnnouncersSystem>().OneFrame<CreateProfitMiniAnnouncerRequest>();
    systems.Add<PiggyBankBuildingWorldUiSystem>();
    systems.Add<UiFlowSystem>();
    systems.Add<AnalyticsSystem>();
    systems.Add<NavigationSystem>();
    systems.Add<HintsSystem>();
    systems.Add<MiniAnnouncerSystem>().OneFrame<CreateMiniAnnouncerRequest>();
    systems.Add<CashMiniAnnouncerSystem>().OneFrame<CashMiniAnnouncerCreateRequest>();
    systems.Add<VisualReplacementSystem>();
    systems.Add<VisualEquipmentSystem>();
    systems.Add<AnimationWithOffsetSystem>();
    systems.Add<MobAnimationSystem>();
    systems.Add<BigMobAnimationSystem>();
    // Both animation requests are cleared after the mob animation systems have run, so a change
    // asked for there takes effect without a frame's delay.
    systems.Add<ChangeAnimationSystem>().OneFrame<ChangeAnimationRequest>();
    systems.Add<BakedAnimationSystem>().OneFrame<ChangeBakedAnimationRequest>();
    systems.Add<VisualAppearableSystem>();
    systems.Add<BounceableSystem>();
    // Five types share this clean-up point, which lets all the systems above see them first. A
    // TapEvent added by PlayerInputSystem would be gone before LifetimeSystem, while one added
    // below this point would last until the next frame's pass.
    systems.Add<GlowEffectSystem>()
        .OneFrame<PushMobRequest, ChangeHeroSkinEvent, RecievedPurchaseCompleteEvent, StartFall, TapEvent>();
    systems.Add<LifetimeSystem>();
    systems.Add<OpenableSystem>();
    // LockedByNarrativeSystem runs below this point, so an UnlockedEvent added there survives into
    // the next frame, where the systems above can react to it.
    systems.Add<SceneObjectActivationSystem>()
        .OneFrame<ActivateSceneObjectRequest, DeactivateSceneObjectRequest, UnlockedEvent>();
    systems.Add<SoundSystem>();
    // Sound requests are cleared after VibrationSystem and not straight after SoundSystem, so both
    // systems can see the same request. Clearing them one system earlier would hide them from
    // VibrationSystem.
    systems.Add<VibrationSystem>().OneFrame<PlaySoundRequest, PlayUiSoundRequest, StopSoundRequest>();
    systems.Add<MusicAndAmbientSystem>();
    systems.Add<LockedByNarrativeSystem>();
    systems.Add<TemporaryBlockedSystem>();
    systems.Add<DestroySystem>();
    // These clean-ups belong to no particular system. Events raised between two runs of the list
    // stay visible to every system above, DestroySystem included, and are then dropped.
    OneFramePhysicsEvents(systems);
    systems.OneFrame<AnimationEvent>();
    // Placed near the end so that the systems above work through the whole frame with one
    // GameplayState. They meet the new state in the next frame, while the few systems below meet
    // it at once.
    systems.Add<ChangeGameplayStateSystem>().OneFrame<ChangeGameplayStateRequest>();
    systems.Add<AdsContainerSystem>().OneFrame<ReceivedRewardedAdsEvent>();
    systems.Add<NoInternetSystem>();
    // Comes last, so the data it reads already holds this frame's changes, a new GameplayState
    // included.
    systems.Add<AutoSaveProgressSystem>();
}

// This list has no clean-up points. A one-frame component added by these systems stays in the
// world until the update list reaches the point for its type.
void GameplayStateSystems::FillFixedUpdateSystems(ecs::SystemList& systems) {
    systems.Add<LinearXZVelocitySystem>();
    systems.Add<MobCheckCollisionsSystem>();
    systems.Add<RigidbodyMovementSystem>();
}

}  // namespace game
