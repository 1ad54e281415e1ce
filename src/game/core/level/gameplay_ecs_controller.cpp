/*
 * Owns the ECS world of one level and ties it to the services. Start prepares the scene data,
 * builds the world with its two system lists, initialises services and UI, and then the systems.
 * Update and FixedUpdate each drive one list. A pause saves progress and settings, and OnDisable
 * takes everything down again, copying progress to the record while the world still exists. The
 * isInitied flag guards all of these, so none acts on a level that is half built or already gone.
 */
#include "game/core/level/gameplay_ecs_controller.h"

#include "engine/scene/component_type.h"
#include "game/bridge/contacts/collisions_service.h"
#include "game/core/game_controller.h"
#include "game/core/level/gameplay_state_systems.h"
#include "game/data/game_data_provider.h"
#include "game/data/gameplay_scene_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/economy/shop/shop_service.h"
#include "game/economy/upgrades/upgrades_shop_service.h"
#include "game/gameplay/animation/animation_events.h"
#include "game/save/player_settings_service.h"
#include "game/save/save_systems.h"
#include "game/screens/effects/ui_collect_currency_service.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/services/audio/music.h"
#include "game/services/audio/sound_service.h"
#include "game/services/haptics/vibration_service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/routine_service.h"
#include "game/ui/framework/ui_service.h"
#include "game/ui/framework/world_space_ui.h"

namespace game {
namespace {

// Expands to one Provide call per type, in the order listed: ProvideServices<A, B>(systems)
// provides the service A, then B.
template <class... Services>
void ProvideServices(ecs::SystemList& systems) {
    (systems.Provide(Service<Services>::Get()), ...);
}

}  // namespace

REGISTER_COMPONENT(GameplayEcsController);

void GameplayEcsController::Start() {
    sceneData = RequireComponent<GameplaySceneData>();
    // Comes first because Inject reads the pools and the level data out of the scene data.
    sceneData->Init();
    CreateSystems();
    // Needs the world that CreateSystems has just made, and has to precede the Init of the
    // systems, which already hold these services and may use them there.
    InitServicesAndUi();
    updateSystems->Init();
    fixedUpdateSystems->Init();
    // Set last, so that no update or save runs before both lists are initialised.
    isInitied = true;
}

void GameplayEcsController::CreateSystems() {
    world.emplace(ecs::World::Capacities{
        .Entities = 1024, .Filters = 128, .ComponentPools = 512, .ComponentsPerEntity = 20, .EntitiesPerFilter = 256});

    GameplayStateSystems::FillUpdateSystems(updateSystems.emplace(*world, "Update"));
    // Must be looked up after the list is filled and before either Inject, which dereferences it.
    // The fixed-update systems get this same instance from the update list.
    saveAndLoadProgressSystem = updateSystems->Find<SaveAndLoadProgressSystem>();
    Inject(*updateSystems);

    GameplayStateSystems::FillFixedUpdateSystems(fixedUpdateSystems.emplace(*world, "Fixed Update"));
    Inject(*fixedUpdateSystems);
}

void GameplayEcsController::Inject(ecs::SystemList& systems) {
    ProvideServices<GameController, PlayerSettingsService, GameAnalyticsService, AdsService, ShopService,
                    RemoteConfigsService, RoutineService, SoundService, MusicService, AmbientService, VibrationService,
                    CollisionsService, AnimationService, EquipmentService, UiService, HudService, WorldSpaceUiService,
                    RewardsService>(systems);
    Service<UiService>::Get().UiEmitter().InjectInto(systems, *world);

    GameDataProvider& data = Service<GameDataProvider>::Get();
    // ProcessInjects closes the chain, once everything the systems can ask for has been provided.
    systems.Provide(data.StaticData())
        .Provide(data.StaticData().TemplatesLookup())
        .Provide(data.RuntimeData())
        .Provide(data.SaveData())
        .Provide(*sceneData)
        .Provide(sceneData->PoolsRootsData)
        .Provide(*sceneData->PoolCapacitiesProvider)
        .Provide(sceneData->LevelDataProvider->LevelData())
        .Provide(entitySceneObjectFactory)
        .Provide(*saveAndLoadProgressSystem)
        .Provide(*this)
        .ProcessInjects();
}

void GameplayEcsController::InitServicesAndUi() {
    GameDataProvider& data = Service<GameDataProvider>::Get();
    const LevelContext level{data.StaticData(), data.RuntimeData(), *sceneData, data.SaveData(), *world};
    UiService& ui = Service<UiService>::Get();
    HudService& hud = Service<HudService>::Get();

    // The screens stay enabled until InitAllScreens has run, and are switched off before the HUD
    // is set up.
    ui.EnableAllScreens();
    Service<AdsService>::Get().Init();
    Service<ShopService>::Get().Init(level.RuntimeData);
    Service<UpgradesShopService>::Get().Init(level.StaticData, level.RuntimeData, level.SaveData);
    Service<EquipmentService>::Get().Init(level.StaticData, level.RuntimeData, level.SaveData, *world,
                                          entitySceneObjectFactory);
    Service<RewardsService>::Get().Init(level.StaticData, level.SaveData, level.RuntimeData);
    Service<CollisionsService>::Get().Init(*world);
    Service<AnimationService>::Get().Init(*world);

    // The UI keeps a pointer to the world, which OnDisable has to clear before the world is
    // destroyed.
    ui.SetWorld(&*world);
    ui.InitAllScreens(level);
    ui.DisableAllScreens();
    hud.InitHudElements(level);
    Service<UiCollectCurrencyService>::Get().Init(level.StaticData, hud);
}

void GameplayEcsController::Update() {
    if (isInitied) updateSystems->Run();
}

void GameplayEcsController::FixedUpdate() {
    if (isInitied) fixedUpdateSystems->Run();
}

void GameplayEcsController::OnPause(bool isPaused) {
    if (isPaused) TrySaveSettingsAndProgress();
}

void GameplayEcsController::TrySaveSettingsAndProgress() {
    // A pause can arrive before Start has run, when the save system is still unset, or after
    // OnDisable, when the world is gone.
    if (!isInitied) return;

    SaveData& saveData = Service<GameDataProvider>::Get().SaveData();
    // The played time and the session time are brought up to date first, so that SaveProgress
    // finds them in the save data.
    saveData.CountPlayedTime();
    // Fills in a missing time only. One that is already there is kept.
    if (!saveData.LastSessionTimeUtc) saveData.LastSessionTimeUtc = Time::UtcNow();
    saveAndLoadProgressSystem->SaveProgress();
    Service<PlayerSettingsService>::Get().SaveSettings();
}

// The boot scene outlasts every level, so all services are still there.
void GameplayEcsController::OnDisable() {
    // Clears the flag as it reads it. A second call, or one before Start has finished, does
    // nothing, and updates and saves stop from here on.
    if (!std::exchange(isInitied, false)) return;

    // What works on the world from outside is stopped before the world goes: the UI loses its
    // pointer and running routines end while the entities still exist.
    Service<WorldSpaceUiService>::Get().Shutdown();
    Service<AdsService>::Get().Shutdown();
    Service<HudService>::Get().ShutdownHudElements();
    Service<UiService>::Get().SetWorld(nullptr);
    Service<UiService>::Get().Shutdown();
    Service<RoutineService>::Get().StopAllRoutines();

    // Also while saving is suspended: the next level and the run's last write need a record that agrees with itself.
    saveAndLoadProgressSystem->CopyToRecord();
    // Both lists were built on the world, so they are destroyed before it.
    updateSystems->Destroy();
    fixedUpdateSystems->Destroy();
    world.reset();
    // These two were given the world at Init but are shut down after it has been destroyed, so
    // their Shutdown must not reach into it.
    Service<CollisionsService>::Get().Shutdown();
    Service<AnimationService>::Get().Shutdown();
}

}  // namespace game
