/*
 * Fills the service registry in a fixed order, either with components found in the boot scene or
 * with objects made here. Some are also initialised on the spot, so whatever an Init needs must be
 * registered above it.
 */
#include "game/core/states/init_services.h"

#include "engine/scene/scenes.h"
#include "game/bridge/contacts/collisions_service.h"
#include "game/data/game_data_provider.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/economy/shop/shop_service.h"
#include "game/economy/upgrades/upgrades_shop_service.h"
#include "game/gameplay/animation/animation_events.h"
#include "game/save/player_settings_service.h"
#include "game/save/save_data_service.h"
#include "game/screens/effects/ui_collect_currency_service.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/hollaby_ads_mediator_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/services/audio/music.h"
#include "game/services/audio/sound_service.h"
#include "game/services/haptics/vibration_service.h"
#include "game/services/localization/localization_service.h"
#include "game/services/notifications/notification_service.h"
#include "game/services/rate_us/rate_us_service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/routine_service.h"
#include "game/ui/framework/ui_service.h"
#include "game/ui/framework/world_space_ui.h"

namespace game {
namespace {

/// Registers the boot scene's T. When there is none the slot stays empty, and the first use of it says so.
template <class T, class Slot = T>
Slot* Find(Include include = Include::ActiveOnly) {
    // Slot may be an interface of T, and callers must then ask for the service by that interface.
    Service<Slot>::Set(Scenes::FindComponent<T>(include));
    return Service<Slot>::Get(true);
}

template <class T>
void FindAndInit(auto&... arguments) {
    // A service missing from the scene is skipped, so start-up goes on without it.
    if (T* service = Find<T>()) service->Init(arguments...);
}

}  // namespace

void InitServices::Execute() {
    Find<RoutineService>();
    Find<HollabyAdsMediatorService, IAdsMediatorService>();
    Find<AdsService>();
    FindAndInit<RemoteConfigsService>();
    FindAndInit<GameAnalyticsService>();
    // Only the provider itself exists from here on. InitData gives it static data and loads the
    // save in a later step, so the Init calls below run before that.
    Make<GameDataProvider>();
    // Made and initialised early because the notification and rate-us services receive it in their
    // Init.
    PlayerSettingsService& settings = *Make<PlayerSettingsService>();
    settings.Init();
    Make<SaveDataService>()->Init();
    FindAndInit<LocalizationService>();
    Find<UiCollectCurrencyService>();
    FindAndInit<NotificationService>(settings);
    FindAndInit<RateUsService>(settings);
    Make<CollisionsService>();
    Make<AnimationService>();
    FindAndInit<SoundService>();
    FindAndInit<MusicService>();
    Find<AmbientService>();
    FindAndInit<VibrationService>();
    Find<ShopService>();
    Make<UpgradesShopService>();
    Make<EquipmentService>();
    Make<RewardsService>();
    Find<UiService>();
    Find<HudService>(Include::Inactive);
    Find<WorldSpaceUiService>();
    // Runs last, once the HUD and world-space slots have been filled. There is no null check here,
    // so the boot scene must contain a UiService.
    Service<UiService>::Get().Init();
}

}  // namespace game
