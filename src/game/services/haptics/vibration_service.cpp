/*
 * Keeps the player's vibration switch in the settings and passes vibrations to the device's
 * haptics while it is on. Switch changes both the setting and the device, whereas SetVibrationOn
 * touches only the setting. Init has to come first, since it fetches the settings that the other
 * methods use.
 */
#include "game/services/haptics/vibration_service.h"

#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(VibrationService);

void VibrationService::Init() {
    playerSettingsService = Service<PlayerSettingsService>::Get();
    // This can only turn the setting off; a switch saved as off stays off.
    SetVibrationOn(IsVibrationOn() && Device::Haptics().IsEnabled());
}

bool VibrationService::IsVibrationOn() const {
    return playerSettingsService->SettingsData.IsVibrationOn;
}

void VibrationService::SetVibrationOn(bool isOn) {
    // The exchange stores the new value and yields the old one, so an unchanged switch costs no
    // save.
    if (std::exchange(playerSettingsService->SettingsData.IsVibrationOn, isOn) == isOn) return;
    playerSettingsService->SaveSettings();
}

void VibrationService::Switch(bool isOn) {
    SetVibrationOn(isOn);
    Device::Haptics().SetEnabled(isOn);
}

void VibrationService::PlayVibration(VibrationType type) const {
    if (IsVibrationOn()) Device::Haptics().Play(GetPresetTypeByVibrationType(type));
}

HapticPreset VibrationService::GetPresetTypeByVibrationType(VibrationType type) {
    switch (type) {
        case VibrationType::VeryLight: return HapticPreset::Selection;
        case VibrationType::Light: return HapticPreset::LightImpact;
        case VibrationType::Medium: return HapticPreset::MediumImpact;
        default: return HapticPreset::None;
    }
}

}  // namespace game
