/*
 * Counts down a cooldown for each vibration action and answers certain sound requests with a very
 * light vibration. The requests are only read here, and each matching one vibrates by itself.
 * Callers of TryStartCooldown share the timers that Run lowers.
 */
#include "game/services/haptics/vibration_system.h"

#include "engine/base/time.h"
#include "game/data/static_data.h"
#include "game/services/haptics/vibration_service.h"

namespace game {

void VibrationSystem::Init() {
    // Each action starts with its full cooldown, so TryStartCooldown refuses it until that time
    // has passed.
    for (const auto& [action, cooldown] : staticData->Taptic().Cooldowns) currentCooldowns[action] = cooldown;
}

void VibrationSystem::Run() {
    for (auto& [action, cooldown] : currentCooldowns) {
        if (cooldown > 0) cooldown -= Time::Delta();
    }
    for (auto [entity, request] : uiRequests) {
        if (request.SoundId == SoundId::Tap || request.SoundId == SoundId::UiBrightClick) {
            vibrationService->PlayVibration(VibrationType::VeryLight);
        }
    }
    for (auto [entity, request] : playRequests) {
        if (request.SoundId == SoundId::PickUpCash || request.SoundId == SoundId::SpendCash) {
            vibrationService->PlayVibration(VibrationType::VeryLight);
        }
    }
}

bool VibrationSystem::TryStartCooldown(VibrationAction action) {
    // An action that is missing from the configured cooldowns makes at() throw.
    float& cooldown = currentCooldowns.at(action);
    if (cooldown > NegligibleCooldown) return false;
    cooldown = staticData->Taptic().Cooldowns[action];
    return true;
}

}  // namespace game
