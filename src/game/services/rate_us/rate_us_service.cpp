/*
 * Keeps a local copy of the saved rating flag, and clears both once the rating page has been
 * opened.
 */
#include "game/services/rate_us/rate_us_service.h"

#include "engine/device/application.h"
#include "engine/scene/component_type.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(RateUsService);

void RateUsService::Init(PlayerSettingsService& settingsService) {
    playerSettingsService = settingsService;
    isRateUsAvailable = settingsService.SettingsData.IsRateUsAvailable;
}

void RateUsService::SetRateUsAvailable(bool isAvailable) {
    if (isRateUsAvailable == isAvailable) return;
    isRateUsAvailable = isAvailable;
    // Both copies change together. Init must have run, because it sets the reference used here.
    playerSettingsService->SettingsData.IsRateUsAvailable = isAvailable;
}

void RateUsService::SendRateUsRequest() {
    Application::OpenUrl(RateUsUrl);
    // Cleared without waiting to learn whether the player rated.
    SetRateUsAvailable(false);
}

}  // namespace game
