#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

class RewardsService;

struct FreeRewardChest {
    /// The seconds until the gift.
    float CurrentTime = 0;
};

/// Gives the player a first reward chest, once, a while into the second level.
class FreeRewardChestSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    static constexpr int GiftLevelIndex = 1;

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<RewardsService> rewardsService;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<FreeRewardChest>> gifts;
};

}  // namespace game
