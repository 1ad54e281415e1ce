#pragma once

#include <vector>

#include "engine/ecs/system.h"
#include "game/game.h"

namespace game {

/// Something that is bought once, and whose linked objects show only from then on.
struct Buyable {
    std::vector<ecs::Entity> LinkedBuyableEntities;
};

struct Bought {};
struct BoughtEvent {};

/// Shows what has been bought, with a flourish at the moment of purchase.
class BuyableSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Filter<With<Buyable>> buyables;
    ecs::Filter<With<Buyable, BoughtEvent>> justBought;
};

}  // namespace game
