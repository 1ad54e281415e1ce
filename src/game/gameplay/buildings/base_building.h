#pragma once

#include <vector>

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/gameplay/input/player_input.h"

namespace game {

class HudService;

/// The player's home, which grows grander with each prestige.
struct BaseBuilding {
    /// By prestige level. The last one stays from there on.
    std::vector<ecs::Entity> LinkedVisualEntities;
};

/// Shows the base building's current look, and opens the mob upgrades when it is tapped.
class BaseBuildingSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Entity CurrentVisual(const BaseBuilding& building) const;

    ecs::Inject<const RuntimeData> runtimeData;
    ecs::Inject<HudService> hudService;
    ecs::Filter<With<BaseBuilding>> buildings;
    ecs::Filter<With<BaseBuilding, TapEvent>> tapped;
};

}  // namespace game
