/*
 * Judges the tutorial by the bought items in the player's settings, which it reads through a
 * service that Init must fetch first.
 */
#include "game/narrative/tutorials/buy_skin_tutorial.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(BuySkinTutorial);

bool BuySkinTutorial::IsTutorialComplete(const StoryContext&) const {
    // Compares ids by their numeric order, so the order of the ShopItemId values matters here.
    return std::ranges::any_of(settingsService->SettingsData.BoughtShopItemsIds,
                               [](ShopItemId id) { return id > ShopItemId::SkinPumpkin; });
}

void BuySkinTutorial::Init(const StoryContext&) {
    settingsService = Service<PlayerSettingsService>::Get();
}

}  // namespace game
