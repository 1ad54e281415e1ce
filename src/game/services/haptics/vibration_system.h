#pragma once

#include <map>

#include "engine/ecs/system.h"
#include "game/data/config/taptic_data.h"
#include "game/data/fwd.h"
#include "game/services/audio/sound_requests.h"

namespace game {

class VibrationService;

/// Lets the player feel the sounds of taps, clicks and cash. Those are not held back by any cooldown.
class VibrationSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

    /// False while the action's cooldown runs; otherwise it starts again.
    bool TryStartCooldown(VibrationAction action);

private:
    static constexpr float NegligibleCooldown = 0.01f;

    ecs::Inject<VibrationService> vibrationService;
    ecs::Inject<const StaticData> staticData;
    ecs::Filter<With<PlayUiSoundRequest>> uiRequests;
    ecs::Filter<With<PlaySoundRequest>> playRequests;
    std::map<VibrationAction, float> currentCooldowns;
};

}  // namespace game
