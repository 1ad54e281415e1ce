#pragma once

#include "engine/device/haptics.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class PlayerSettingsService;

NAMED_ENUM(VibrationType, None = 0, VeryLight = 1, Light = 2, Medium = 3);

/// Vibrates the device, and owns the player's switch for that.
class VibrationService final : public Component {
public:
    /// Turns the switch off on a device whose haptics are disabled.
    void Init();

    bool IsVibrationOn() const;
    /// A change saves the settings.
    void SetVibrationOn(bool isOn);
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

    void PlayVibration(VibrationType type) const;
    static HapticPreset GetPresetTypeByVibrationType(VibrationType type);

private:
    void Switch(bool isOn);

    Ref<PlayerSettingsService> playerSettingsService;
};

}  // namespace game
