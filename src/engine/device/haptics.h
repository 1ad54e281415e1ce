/*
 * Gates vibration in one place, so that a platform implements only the vibrating itself.
 */
#pragma once

#include "engine/base/enum.h"

namespace engine {

NAMED_ENUM(HapticPreset, None = -1, Selection = 0, LightImpact = 1, MediumImpact = 2);

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    void Play(HapticPreset preset) {
        if (isEnabled && preset != HapticPreset::None) Vibrate(preset);
    }

private:
    // Play is the caller here, so the preset is not None and vibration is enabled.
    virtual void Vibrate(HapticPreset preset) = 0;

    bool isEnabled = true;
};

}  // namespace engine
