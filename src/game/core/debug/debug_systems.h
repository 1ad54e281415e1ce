#pragma once

#include <array>

#include "engine/base/enum.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/game.h"

// Aids for a developer, who adds them to the schedule for as long as they are needed.
namespace game {

class UiService;

NAMED_ENUM(TimeScaleTier, None, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9);

struct ChangeTimeScaleRequest {
    TimeScaleTier Tier = TimeScaleTier::None;
};

struct ToggleFpsModeRequest {};

/// Cheats on the keyboard: money, upgrade levels, the levels map and a save.
class HotKeySystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    void GrantFirstPressedCheat();

    ecs::Inject<UiService> uiService;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<ecs::World> world;
};

/// Sets the target frame rate as a level starts.
class TargetFpsSystem final : public ecs::System {
public:
    void Init() override;

private:
    /// -1 leaves it to the platform.
    static constexpr std::array fpsModes{60, 30, 20, -1};

    int currentFpsModeIndex = 0;
};

/// The place for an answer to ChangeTimeScaleRequest. It gives none.
class TimeScaleDebugSystem final : public ecs::System {};

}  // namespace game
